#include "base/signal.h"

#include <gtest/gtest.h>

namespace redoubt {
namespace {

struct Listener : Tracked {
    std::string heard;
    void Hear(const std::string& word) { heard += word; }
    void Nod() { heard += "."; }
};

TEST(Ref, StaysDeadWhenItsSlotIsReused) {
    auto first = std::make_unique<Listener>();
    const Ref<Listener> ref = *first;
    first.reset();
    Listener second;
    EXPECT_FALSE(ref);
    EXPECT_NE(ref, Ref<Listener>(second));
    EXPECT_THROW(ref->Nod(), std::logic_error);
}

TEST(Signal, DisconnectsOneMethodAtATime) {
    Signal<const std::string&> said;
    Listener listener;
    said.Connect(&listener, &Listener::Hear);
    said.Connect(&listener, &Listener::Nod);
    said.Connect(&listener, &Listener::Hear);
    said.Emit("a");
    said.Disconnect(&listener, &Listener::Hear);
    said.Emit("b");
    EXPECT_EQ(listener.heard, "a.a.b");
}

TEST(Signal, SurvivesWhateverItsHandlersDo) {
    auto signal = std::make_unique<Signal<int>>();
    auto doomed = std::make_unique<Listener>();
    Listener listener;
    signal->Connect(&listener, [&](int depth) {
        listener.heard += std::to_string(depth);
        if (depth > 0) return;
        doomed.reset();
        signal->Emit(1);
        signal->Connect(&listener, [] { FAIL() << "added during the dispatch"; });
        signal.reset();
    });
    signal->Connect(doomed.get(), [] { FAIL() << "its owner is gone"; });
    signal->Connect(&listener, &Listener::Nod);
    signal->Emit(0);
    EXPECT_EQ(listener.heard, "01..");
}

}  // namespace
}  // namespace redoubt
