// ThrownMessage: the text of the ERROR a call throws, or a marker when it
// throws nothing, so error-message tables read as one expectation per row.
#pragma once

#include <string>

namespace rubout_test {

template <class Error, class Call>
std::string ThrownMessage(Call&& call) {
    try {
        call();
    } catch (const Error& error) {
        return error.what();
    }
    return "<nothing thrown>";
}

}  // namespace rubout_test
