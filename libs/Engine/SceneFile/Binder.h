#pragma once

#include "Engine/Scene/Node.h"

#include <source_location>

namespace engine {

class Binder;

/// A root or an owner of a scene file that takes members and answers selectors.
class Bindable {
public:
    virtual ~Bindable() = default;

    /// Declares the members and buttons. For an owner it runs again with each file that names the owner.
    virtual void bind(Binder&) {}
    /// The whole tree has been read and bound. Not called for an owner.
    virtual void onLoaded() {}
};

/// What one scene file offers to its root or to its owner.
class Binder {
public:
    enum class Role { Root, Owner };
    using Handler = std::function<void(Node* sender)>;

    /// A node that the file names, and where.
    struct Offer {
        std::string name;
        RefPtr<Node> node;
        std::string place;
        bool answered = false;
    };

    Binder(Ref* target, Role role) : _target(target), _role(role) {}

    /// Stores the node of that name. The assertion fires when it is of another kind, or when the class's
    /// own file lacks it.
    template <class T>
    void member(std::string_view name, RefPtr<T>& slot,
                std::source_location where = std::source_location::current())
    {
        if (_role == Role::Root && !findMember(name))
            failAssertion(name, "is missing", where);
        optionalMember(name, slot, where);
    }

    /// For a member that only some of the class's files have, or that comes from a file that it owns.
    template <class T>
    void optionalMember(std::string_view name, RefPtr<T>& slot,
                        std::source_location where = std::source_location::current())
    {
        Node* node = findMember(name);
        if (!node)
            return;
        slot = dynamic_cast<T*>(node);
        if (!slot)
            failAssertion(name, "is of the wrong kind", where);
    }

    /// Answers every menu item and control with this selector, for as long as the target lives.
    void button(std::string_view selector, const Handler& handler);

    template <class Class>
    void button(std::string_view selector, void (Class::*method)())
    {
        if (auto* target = targetAs<Class>())
            button(selector, [target, method](Node*) { (target->*method)(); });
    }

    /// The handler gets the sender, or null when that is no `Sender`.
    template <class Class, class Sender>
    void button(std::string_view selector, void (Class::*method)(Sender*))
    {
        if (auto* target = targetAs<Class>())
            button(selector, [=](Node* sender) { (target->*method)(dynamic_cast<Sender*>(sender)); });
    }

    // For the reader.

    void offerMember(Offer offer) { _members.push_back(std::move(offer)); }
    void offerSelector(Offer offer) { _selectors.push_back(std::move(offer)); }
    /// Lets the target declare what it wants, and reports the selectors that are left over.
    void bindTarget(const std::string& file);

private:
    template <class Class>
    Class* targetAs() const
    {
        return dynamic_cast<Class*>(_target);
    }
    Node* findMember(std::string_view name) const;
    void failAssertion(std::string_view member, std::string_view fault, std::source_location where) const;

    Ref* _target;
    Role _role;
    std::string _file;
    std::vector<Offer> _members;
    std::vector<Offer> _selectors;
};

} // namespace engine

/// Binds the member of the same name: `BIND_MEMBER(file, m_pLabelPrice)` binds "m_pLabelPrice".
#define BIND_MEMBER(binder, name) (binder).member(#name, name)
#define BIND_OPTIONAL_MEMBER(binder, name) (binder).optionalMember(#name, name)
/// Answers the selector of the method's own name: `BIND_BUTTON(file, MTeaHouse, onButtonBrew)`.
#define BIND_BUTTON(binder, Class, method) (binder).button(#method, &Class::method)
