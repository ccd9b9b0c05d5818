#include "engine/ui/button.h"

void Button::Describe(TypeBuilder<Button>& type) { type.Base<Selectable>().Field("onClick", &Button::onClick); }
