// EchoProbe: one network echo request and its answer, asked about once per frame.
//
// What it is for: the connectivity check before a rewarded advert needs to
// know, without ever blocking a frame, whether a host answers. A probe is
// started by its factory, then IsDone is polled each frame; it looks for the
// answer without waiting. Time reads the round trip once it is done.
// Destroying a probe stops it and releases its socket.
//
// What it offers: the interface, and the factory type through which callers
// start probes, so tests can hand in a probe that never answers. The real
// one is IcmpEchoProbe.
//
// Depends on nothing but the standard library.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class EchoProbe {
public:
    virtual ~EchoProbe() = default;

    // True once an answer came or none can come any more.
    virtual bool IsDone() = 0;
    // The round trip in whole milliseconds, rounded up so that an answer
    // never reads 0; -1 while not done and when the probe got no answer.
    virtual int Time() const = 0;
};

using EchoProbeFactory = std::function<std::unique_ptr<EchoProbe>(const std::string& address)>;

}  // namespace platform
