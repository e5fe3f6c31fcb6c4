#pragma once

#include <memory>

namespace host {

// Storage for a process-wide singleton that is created on first use and lives
// until the process ends, or until reset() drops it so that the next use starts
// afresh, as a new process would (tests play several sessions in one process).
template <class T>
class SingletonSlot {
public:
    template <class Make>
    T& get(Make&& make) {
        if (!instance_) instance_ = make();
        return *instance_;
    }
    void reset() { instance_.reset(); }

private:
    std::unique_ptr<T> instance_;
};

}  // namespace host
