// The channel between threads: values in order, the end of the senders, the end of the receiver (also
// when another receiver is moved over it), and a receiver waiting for a value from another thread.
#include "base/channel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace zorvi {
namespace {

TEST(Channel, ValuesInOrderThenClosedWhenEverySenderIsGone)
{
    auto [tx, rx] = make_channel<int>();
    std::optional<int> got;
    EXPECT_EQ(rx.try_receive(got), TryReceive::Empty);
    {
        const Sender<int> copy = tx;
        EXPECT_TRUE(copy.send(1));
        EXPECT_TRUE(tx.send(2));
        {
            Sender<int> gone = std::move(tx);
        }
    }
    ASSERT_EQ(rx.try_receive(got), TryReceive::Received);
    EXPECT_EQ(got, 1);
    EXPECT_EQ(rx.receive(), 2);
    EXPECT_EQ(rx.try_receive(got), TryReceive::Closed);
    EXPECT_EQ(rx.receive(), std::nullopt);  // no sender left: it does not wait
}

TEST(Channel, SendersLearnWhenTheReceiverIsGoneOrReplaced)
{
    auto [tx, rx] = make_channel<std::string>();
    {
        Receiver<std::string> gone = std::move(rx);
    }
    EXPECT_FALSE(tx.send("late"));

    auto [old_tx, old_rx] = make_channel<std::string>();
    auto [new_tx, new_rx] = make_channel<std::string>();
    old_rx = std::move(new_rx);
    EXPECT_FALSE(old_tx.send("to nobody"));
    EXPECT_TRUE(new_tx.send("kept"));
    std::optional<std::string> got;
    ASSERT_EQ(old_rx.try_receive(got), TryReceive::Received);
    EXPECT_EQ(got, "kept");
}

TEST(Channel, AWaitingReceiverGetsWhatAnotherThreadSends)
{
    auto [tx, rx] = make_channel<int>();
    std::thread sender([tx = std::move(tx)] {
        for (int i = 0; i < 100; ++i) tx.send(i);
    });
    for (int i = 0; i < 100; ++i) EXPECT_EQ(rx.receive(), i);
    sender.join();
    EXPECT_EQ(rx.receive(), std::nullopt);
}

}  // namespace
}  // namespace zorvi
