#include "window/callbacks.hpp"

#include <QMetaMethod>

#include <array>
#include <utility>

namespace zorvi {

namespace {

int find_signal(const QObject& object, const char* name)
{
    const QMetaObject* meta = object.metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name() == name) return i;
    }
    return -1;
}

// Receives one callback of its parent and hands the arguments to the installed handler. It has
// no moc'ed slots: the connection targets the first method index past QObject's own, which
// qt_metacall below answers (the way QSignalSpy listens to signals known only at run time).
class CallbackReceiver final : public QObject {
public:
    CallbackReceiver(QObject& sender, int signal_index)
        : QObject(&sender), signal_(sender.metaObject()->method(signal_index)), signal_index_(signal_index)
    {
        QMetaObject::connect(&sender, signal_index, this, QObject::staticMetaObject.methodCount(),
                             Qt::DirectConnection);
    }

    int signal_index() const { return signal_index_; }
    void set_handler(CallbackHandler handler) { handler_ = std::move(handler); }

    int qt_metacall(QMetaObject::Call call, int id, void** argv) override
    {
        id = QObject::qt_metacall(call, id, argv);
        if (id < 0) return id;
        if (call == QMetaObject::InvokeMetaMethod) {
            if (id == 0) run(argv);
            --id;
        }
        return id;
    }

private:
    void run(void** argv)
    {
        // The handler leaves its slot while it runs, so a callback raised again from inside it finds
        // no handler; it goes back unless a new one was installed meanwhile.
        CallbackHandler handler = std::exchange(handler_, nullptr);
        if (!handler) return;
        QVariantList args;
        for (int i = 0; i < signal_.parameterCount(); ++i) {
            const QMetaType type = signal_.parameterMetaType(i);
            if (type.id() == QMetaType::QVariant)
                args.append(*static_cast<const QVariant*>(argv[i + 1]));
            else
                args.append(QVariant(type, argv[i + 1]));
        }
        handler(args);
        if (!handler_) handler_ = std::move(handler);
    }

    QMetaMethod signal_;
    int signal_index_;
    CallbackHandler handler_;
};

CallbackReceiver* receiver_for(QObject& object, int signal_index)
{
    for (QObject* child : object.children()) {
        auto* receiver = dynamic_cast<CallbackReceiver*>(child);
        if (receiver != nullptr && receiver->signal_index() == signal_index) return receiver;
    }
    return nullptr;
}

}  // namespace

bool set_callback_handler(QObject& object, const char* name, CallbackHandler handler)
{
    const int index = find_signal(object, name);
    if (index < 0) return false;
    CallbackReceiver* receiver = receiver_for(object, index);
    if (receiver == nullptr) receiver = new CallbackReceiver(object, index);  // owned by `object`
    receiver->set_handler(std::move(handler));
    return true;
}

bool invoke_callback(QObject& object, const char* name, const QVariantList& args)
{
    const int index = find_signal(object, name);
    if (index < 0) return false;
    const QMetaMethod signal = object.metaObject()->method(index);
    constexpr int max_args = 10;  // what QMetaMethod::invoke takes
    if (signal.parameterCount() != args.size() || args.size() > max_args) return false;

    std::array<QVariant, max_args> values;
    std::array<QGenericArgument, max_args> generic{};
    for (int i = 0; i < args.size(); ++i) {
        const QMetaType type = signal.parameterMetaType(i);
        values[i] = args[i];
        if (type.id() == QMetaType::QVariant) {
            generic[i] = QGenericArgument("QVariant", &values[i]);
            continue;
        }
        if (!values[i].convert(type)) return false;
        generic[i] = QGenericArgument(type.name(), values[i].constData());
    }
    return signal.invoke(&object, Qt::DirectConnection, generic[0], generic[1], generic[2], generic[3], generic[4],
                         generic[5], generic[6], generic[7], generic[8], generic[9]);
}

}  // namespace zorvi
