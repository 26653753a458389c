// What a fuzz target consists of: the ways by which one kind of outside bytes gets into the game.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

struct Entrance {
    std::vector<std::string> samples;
    // Refusing the bytes is fine. An exception that escapes is a finding, as is any sanitizer's report.
    std::function<void(std::string_view)> read;
};

// Each target defines it. An input's first byte chooses among them.
std::vector<Entrance> MakeEntrances();

// For a reader whose way of refusing is to throw.
template <class Refusal = std::exception>
void Tolerate(const auto& read) {
    try {
        read();
    } catch (const Refusal&) {
        return;
    }
}

// A test fixture outside any test. It lives to the end of the process.
template <class Fixture>
Fixture& Stand() {
    struct Standing final : Fixture {
        void TestBody() override {}
    };
    static auto* const standing = new Standing;
    return *standing;
}

}  // namespace Fuzz
