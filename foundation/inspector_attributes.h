/*
 * Holds hints that a member's description carries to an inspector. Whatever an attribute holds is
 * set by its constructor and afterwards only read through getters. Methods to call are kept as
 * plain names and are not looked up here, so renaming such a method means changing the text as
 * well. Sliders share their limits through one base class, and messages share their text through
 * another, with the colours picked by a template argument.
 */
#pragma once

#include "engine/core/type_builder.h"

/// Notes on described members for an editor's inspector. They change nothing at run time:
///
///     type.Field("minZoom", &MapCamera::minZoom).With(DisplayName("Min"));
namespace Quillfen::EditorToolkit::Attributes {

/// Shows the member under another name.
class DisplayName final : public PropertyAttribute {
public:
    explicit DisplayName(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

enum class ReadOnlyType { All, PlayMode, EditorMode };

class ReadOnly final : public PropertyAttribute {
public:
    // Without an argument the attribute holds `All`.
    explicit ReadOnly(ReadOnlyType type = ReadOnlyType::All) : type_(type) {}
    ReadOnlyType Type() const { return type_; }

private:
    ReadOnlyType type_;
};

// The markers without members carry no data; their type alone is the whole message.
class ShowOnlyEditorMode final : public PropertyAttribute {};
class ShowOnlyPlayMode final : public PropertyAttribute {};
/// The integer is a mask of navigation areas.
class NavMeshAreaMask final : public PropertyAttribute {};
class GuidString final : public PropertyAttribute {};

class SliderAttribute : public PropertyAttribute {
public:
    float MinLimit() const { return minLimit_; }
    float MaxLimit() const { return maxLimit_; }

protected:
    // Protected, so that only a concrete slider can be made. The limits are stored as given,
    // without a check of their order, so pass the smaller one first.
    SliderAttribute(float minLimit, float maxLimit) : minLimit_(minLimit), maxLimit_(maxLimit) {}

private:
    float minLimit_;
    float maxLimit_;
};

/// One slider with two handles, for a minimum and a maximum.
class MinMaxSlider final : public SliderAttribute {
public:
    MinMaxSlider(float minLimit, float maxLimit) : SliderAttribute(minLimit, maxLimit) {}
};

/// A slider with a caption at each end.
class RangeSlider final : public SliderAttribute {
public:
    RangeSlider(std::string leftText, std::string rightText, float minLimit, float maxLimit)
        : SliderAttribute(minLimit, maxLimit), leftText_(std::move(leftText)), rightText_(std::move(rightText)) {}

    const std::string& LeftText() const { return leftText_; }
    const std::string& RightText() const { return rightText_; }

private:
    std::string leftText_;
    std::string rightText_;
};

/// A drop-down list of texts: fixed ones, those of a method of the edited object, or those of a static method.
class StringArrayEnum final : public PropertyAttribute {
public:
    // Braces prefer this constructor: `StringArrayEnum{"Names"}` is a list of one fixed text,
    // while `StringArrayEnum("Names")` names a method.
    explicit StringArrayEnum(std::initializer_list<std::string> values) : values_(values) {}
    explicit StringArrayEnum(std::string methodName) : methodName_(std::move(methodName)) {}
    // Keeps the address of `classType`, not a copy, so the type information must outlive the
    // attribute.
    StringArrayEnum(const TypeInfo& classType, std::string staticMethodName)
        : methodName_(std::move(staticMethodName)), staticClassType_(&classType) {}

    // Empty for both forms that name a method.
    const std::vector<std::string>& values() const { return values_; }
    const std::string& MethodName() const { return methodName_; }
    const TypeInfo* StaticClassType() const { return staticClassType_; }
    // The three forms are told apart by what is set: a class means a static method, a name without
    // a class means a method of the edited object, and neither means the fixed texts. An empty
    // name without a class therefore counts as a fixed list with no entries.
    bool IsDynamic() const { return !methodName_.empty() && !IsStaticDynamic(); }
    bool IsStaticDynamic() const { return staticClassType_ != nullptr; }

private:
    std::vector<std::string> values_;
    std::string methodName_;
    // Not owned; null unless the constructor that takes a class was used.
    const TypeInfo* staticClassType_ = nullptr;
};

enum class InspectorButtonPosition { Up, Down };

/// A button beside the member that calls a method of the edited object.
class InspectorButton final : public PropertyAttribute {
public:
    // The short form: it delegates to the constructor below with the position `Up`.
    InspectorButton(std::string title, std::string method, std::vector<Value> parameters = {})
        : InspectorButton(InspectorButtonPosition::Up, std::move(title), std::move(method), std::move(parameters)) {}
    InspectorButton(InspectorButtonPosition position, std::string title, std::string method,
                    std::vector<Value> parameters = {})
        : position_(position),
          title_(std::move(title)),
          method_(std::move(method)),
          parameters_(std::move(parameters)) {}

    InspectorButtonPosition Position() const { return position_; }
    const std::string& Title() const { return title_; }
    const std::string& Method() const { return method_; }
    const std::vector<Value>& Parameters() const { return parameters_; }

private:
    InspectorButtonPosition position_;
    std::string title_;
    std::string method_;
    // Fixed when the attribute is made, and empty if the method needs no arguments.
    std::vector<Value> parameters_;
};

/// Names a method to call when the member is edited.
class ChangeHandler final : public PropertyAttribute {
public:
    explicit ChangeHandler(std::string callbackMethodName) : callbackMethodName_(std::move(callbackMethodName)) {}
    const std::string& CallbackMethodName() const { return callbackMethodName_; }
    // Lets one member carry several handlers, each with its own method name.
    bool AllowsMultiple() const override { return true; }

private:
    std::string callbackMethodName_;
};

/// A coloured box of text beside a field.
class MessageBase : public PropertyAttribute {
public:
    explicit MessageBase(std::string message) : message_(std::move(message)) {}

    const std::string& Message() const { return message_; }
    // The colours are left to the derived class, so this base cannot be created by itself.
    virtual Color TextColor() const = 0;
    virtual Color BackgroundColor() const = 0;
    // Refuses properties, which keeps messages to fields.
    bool AllowsProperty() const override { return false; }

private:
    std::string message_;
};

// The order matters: the value of each kind is its row in `kBackgrounds`.
enum class MessageKind { Plain, Info, Warning, Danger, Success };

// The kind is part of the type, so the aliases below are distinct classes and an object stores
// nothing but its text.
template <MessageKind kKind>
class MessageOfKind final : public MessageBase {
public:
    using MessageBase::MessageBase;

    // Only the plain box is dark enough to need white text; the coloured ones take black.
    Color TextColor() const override { return kKind == MessageKind::Plain ? kWhite : kBlack; }
    Color BackgroundColor() const override {
        // One row for each `MessageKind`, in the same order: `Warning` is 2 and takes the third
        // row, (0.97, 0.71, 0.19). A kind added at the end would have index 5 and needs a sixth
        // row, or the lookup would run past the array.
        constexpr Color kBackgrounds[] = {{0.19f, 0.19f, 0.19f},
                                          {0.19f, 0.69f, 0.87f},
                                          {0.97f, 0.71f, 0.19f},
                                          {0.97f, 0.26f, 0.26f},
                                          {0, 0.76f, 0.31f}};
        return kBackgrounds[static_cast<int>(kKind)];
    }
};

using Message = MessageOfKind<MessageKind::Plain>;
using InfoMessage = MessageOfKind<MessageKind::Info>;
using WarningMessage = MessageOfKind<MessageKind::Warning>;
using DangerMessage = MessageOfKind<MessageKind::Danger>;
using SuccessMessage = MessageOfKind<MessageKind::Success>;

}  // namespace Quillfen::EditorToolkit::Attributes
