#pragma once
// Typed access to the public interface of a window's root object (the markup's top-level `Window`):
// one member per property and per callback, named after it, so that the application's code reads
//
//     window.bpm.set(128);
//     window.clip_moved.on([](int clip_id, int track, float start) { … });
//
// A property write replaces any binding the property had, the way an assignment in the markup does.
// A callback holds one C++ handler: installing one replaces the one before (an empty function only
// removes it), and raising a callback without one does nothing. UI thread only.

#include "window/callbacks.hpp"

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QQmlProperty>
#include <QVariant>
#include <QVariantList>

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace zorvi {

// The root object a member reaches. It holds a reference to the window's own pointer, so a window
// type that uses these members can be neither copied nor moved.
class WindowMember {
public:
    // The markup's name of the property or callback.
    const char* name() const { return name_; }

protected:
    WindowMember(QObject* const& root, const char* name) : root_(&root), name_(name) {}
    QObject& root() const { return **root_; }

private:
    QObject* const* root_;
    const char* name_;
};

// A property the application only reads: the view computes it.
template <typename T>
class WindowReadOnlyProperty : public WindowMember {
public:
    WindowReadOnlyProperty(QObject* const& root, const char* name) : WindowMember(root, name) {}
    T get() const { return QQmlProperty::read(&root(), QString::fromLatin1(name())).template value<T>(); }
};

// A property the application reads and writes.
template <typename T>
class WindowProperty : public WindowReadOnlyProperty<T> {
public:
    using WindowReadOnlyProperty<T>::WindowReadOnlyProperty;
    void set(const T& value) const
    {
        // Looked up by name once per root object: some properties are written at every frame.
        QObject* const root = &this->root();
        if (property_root_ != root) {
            property_ = QQmlProperty(root, QString::fromLatin1(this->name()));
            property_root_ = root;
        }
        property_.write(QVariant::fromValue(value));
    }

private:
    mutable QQmlProperty property_;
    mutable QPointer<QObject> property_root_;  // empty once that root is gone, whatever comes at its address
};

// A list the views show: a C++ model, whose rows the application then changes in place (the views
// follow row by row), or a plain list of values. The model stays the caller's: the window only
// refers to it.
class WindowModelProperty : public WindowMember {
public:
    WindowModelProperty(QObject* const& root, const char* name) : WindowMember(root, name) {}
    QVariant get() const { return QQmlProperty::read(&root(), QString::fromLatin1(name())); }
    void set(QAbstractItemModel* model) const { write(QVariant::fromValue<QObject*>(model)); }
    void set(const QVariantList& rows) const { write(rows); }

private:
    void write(const QVariant& value) const { QQmlProperty::write(&root(), QString::fromLatin1(name()), value); }
};

template <typename Signature>
class WindowCallback;

template <typename... Args>
class WindowCallback<void(Args...)> : public WindowMember {
public:
    using Handler = std::function<void(Args...)>;

    WindowCallback(QObject* const& root, const char* name) : WindowMember(root, name) {}

    void on(Handler handler) const
    {
        CallbackHandler untyped;
        if (handler)
            untyped = [handler = std::move(handler)](const QVariantList& args) {
                call(handler, args, std::index_sequence_for<Args...>{});
            };
        if (!set_callback_handler(root(), name(), std::move(untyped)))
            qFatal("ui: the window has no callback %s", name());
    }

    // Raises the callback as the window's own markup does: its markup handlers and the installed
    // handler run before this returns.
    void raise(Args... args) const
    {
        if (!invoke_callback(root(), name(), QVariantList{QVariant::fromValue(args)...}))
            qFatal("ui: the window's callback %s does not take these arguments", name());
    }

private:
    template <std::size_t... I>
    static void call(const Handler& handler, [[maybe_unused]] const QVariantList& args, std::index_sequence<I...>)
    {
        handler(args.value(static_cast<qsizetype>(I)).template value<std::decay_t<Args>>()...);
    }
};

}  // namespace zorvi
