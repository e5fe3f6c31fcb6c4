#pragma once

#include <string>
#include <vector>

#include "host/Host.h"
#include "host/Physics.h"

namespace testing_support {

// Keeps every physics callback its object gets, with the object's velocity and the frame it came in.
struct ContactLog : host::Behaviour {
    struct Entry {
        std::string kind;  // "enter", "exit", "trigger" or "trigger exit"
        host::Collision2D collision;
        host::Collider2D* trigger = nullptr;
        host::Vec2 ownVelocity;  // this object's velocity when told
        long long frame = 0;
    };
    std::vector<Entry> entries;

    void add(const std::string& kind, const host::Collision2D& c, host::Collider2D* trigger) {
        auto* rb = object().get<host::Rigidbody2D>();
        entries.push_back({kind, c, trigger, rb ? rb->velocity() : host::Vec2{}, host().time().frameCount});
    }
    void OnCollisionEnter2D(const host::Collision2D& c) override { add("enter", c, nullptr); }
    void OnCollisionExit2D(const host::Collision2D& c) override { add("exit", c, nullptr); }
    void OnTriggerEnter2D(host::Collider2D& other) override { add("trigger", {}, &other); }
    void OnTriggerExit2D(host::Collider2D& other) override { add("trigger exit", {}, &other); }

    int count(const std::string& kind) const {
        int n = 0;
        for (auto& e : entries) n += e.kind == kind;
        return n;
    }
    const Entry* first(const std::string& kind) const {
        for (auto& e : entries)
            if (e.kind == kind) return &e;
        return nullptr;
    }
};

}  // namespace testing_support
