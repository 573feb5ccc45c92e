// An environment variable set (or removed) for as long as a test needs it: the code under test
// and the programs it runs see it, and the variable is as before afterwards.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace tessaly::testing {

class ScopedEnvironment {
public:
    // `value` nullptr removes the variable.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* before = std::getenv(name)) before_ = before;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (before_) {
            ::setenv(name_.c_str(), before_->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    std::optional<std::string> before_;
};

}  // namespace tessaly::testing
