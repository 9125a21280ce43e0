#pragma once

#include "Engine/Text/TextInput.h"

namespace engine {

class EditBox;
class NineSlice;

/// Hears what the player does in an edit box.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void onEditingBegan(EditBox&) {}
    virtual void onTextChanged(EditBox&) {}
    virtual void onEditingEnded(EditBox&) {}
    /// The return key; it follows `onEditingEnded`.
    virtual void onReturn(EditBox&) {}
};

/// A field for one line of text, anchored at its middle and touched at the priority of menus.
class EditBox : public TextInput {
public:
    static EditBox* create(Size size, NineSlice* background = nullptr)
    {
        return make<EditBox>(size, background);
    }
    explicit EditBox(Size size, NineSlice* background = nullptr);

    /// Not owned. A delegate that is a `Ref` is dropped once it has died; any other must outlive the box.
    void setDelegate(EditBoxDelegate* delegate);
    EditBoxDelegate* delegate() const;
    bool isPassword() const { return traits().password; }
    void setPassword(bool password);
    ReturnType returnType() const { return traits().returnType; }
    void setReturnType(ReturnType type);

    void setContentSize(Size size) override;

private:
    void onEditingBegan() override { tell(&EditBoxDelegate::onEditingBegan); }
    void onEditingEnded() override { tell(&EditBoxDelegate::onEditingEnded); }
    void onTextChanged() override { tell(&EditBoxDelegate::onTextChanged); }
    void onReturn() override { tell(&EditBoxDelegate::onReturn); }
    void tell(void (EditBoxDelegate::*event)(EditBox&));

    RefPtr<Node> _background;
    EditBoxDelegate* _delegate = nullptr;
    std::optional<WeakPtr<Ref>> _delegateLife;
};

} // namespace engine
