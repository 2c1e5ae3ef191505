// The script engine's compile threshold: the program's unless the user set one.
#include "window/window_engine.hpp"

#include <QByteArray>

#include <gtest/gtest.h>

#include <optional>

namespace zorvi {
namespace {

TEST(ScriptCompiling, TheProgramsThresholdUnlessTheUserSetOne)
{
    const QByteArray kept = qgetenv("QV4_JIT_CALL_THRESHOLD");
    const bool was_set = qEnvironmentVariableIsSet("QV4_JIT_CALL_THRESHOLD");
    const struct {
        std::optional<QByteArray> user;
        QByteArray after;
    } cases[] = {
        {std::nullopt, QByteArray::number(kScriptCompileThreshold)},
        {QByteArray("7"), QByteArray("7")},
        {QByteArray(""), QByteArray("")},  // set, though empty: Qt's own threshold, as the user asked
    };
    for (const auto& c : cases) {
        if (c.user)
            qputenv("QV4_JIT_CALL_THRESHOLD", *c.user);
        else
            qunsetenv("QV4_JIT_CALL_THRESHOLD");
        choose_script_compiling();
        EXPECT_EQ(qgetenv("QV4_JIT_CALL_THRESHOLD"), c.after) << (c.user ? c.user->constData() : "(unset)");
    }
    if (was_set)
        qputenv("QV4_JIT_CALL_THRESHOLD", kept);
    else
        qunsetenv("QV4_JIT_CALL_THRESHOLD");
}

}  // namespace
}  // namespace zorvi
