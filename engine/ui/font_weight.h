/*
 * Lists the text weights in the order of `kFaceFiles`, which they index.
 */
#pragma once

enum class FontWeight { Regular, Medium, SemiBold, Bold, ExtraBold };
