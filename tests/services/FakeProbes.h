// FakeProbes: echo probes that answer when the test says so, or never, and
// never touch the network; the factory keeps a hand on each one it made.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/EchoProbe.h"

namespace rubout::testing {

struct ProbeScript {
    std::optional<int> doneAfterPolls;  // none: never done
    int time = -1;                      // what Time() reads once done
};

class FakeProbes {
public:
    struct State {
        std::string address;
        ProbeScript script;
        int polls = 0;
        bool released = false;
    };

    // The next probes follow SCRIPT.
    ProbeScript next;

    platform::EchoProbeFactory Factory() {
        return [this](const std::string& address) -> std::unique_ptr<platform::EchoProbe> {
            made.push_back(std::make_shared<State>(State{address, next}));
            return std::make_unique<Probe>(made.back());
        };
    }

    std::vector<std::shared_ptr<State>> made;

private:
    class Probe : public platform::EchoProbe {
    public:
        explicit Probe(std::shared_ptr<State> state) : state_(std::move(state)) {}
        ~Probe() override { state_->released = true; }
        bool IsDone() override {
            ++state_->polls;
            return state_->script.doneAfterPolls && state_->polls >= *state_->script.doneAfterPolls;
        }
        int Time() const override { return state_->script.time; }

    private:
        std::shared_ptr<State> state_;
    };
};

}  // namespace rubout::testing
