#pragma once

#include "engine/scene/component.h"

namespace Quillfen::EditorToolkit {

/// A note for whoever edits the scene.
class EditorComment final : public Component {
public:
    static void Describe(TypeBuilder<EditorComment>& type) {
        type.Field("comment", &EditorComment::comment_).Private();
    }

private:
    std::string comment_;
};

}  // namespace Quillfen::EditorToolkit
