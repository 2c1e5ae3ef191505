#pragma once
// The markup's callbacks (QML signals) seen from C++. A callback has at most one C++ handler:
// installing one replaces the one before. Raising a callback runs the markup's own handlers and
// the C++ handler, if any; with none it does nothing. Everything here runs on the UI thread.

#include <QObject>
#include <QVariantList>

#include <functional>

namespace zorvi {

using CallbackHandler = std::function<void(const QVariantList& args)>;

// Installs `handler` on the callback `name` of `object`, dropping the handler installed before;
// an empty handler just removes it. False when `object` has no callback of that name.
bool set_callback_handler(QObject& object, const char* name, CallbackHandler handler);

// Raises the callback `name` of `object` with `args`, each converted to the parameter's type.
// False when there is no such callback, the count differs or an argument does not convert.
bool invoke_callback(QObject& object, const char* name, const QVariantList& args = {});

}  // namespace zorvi
