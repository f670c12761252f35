#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dunkora {

/// The words of one line of a script, taken from the front. A missing or malformed word throws `PlayFailure`.
class Line {
public:
    explicit Line(std::string_view text);

    bool IsEmpty() const { return next_ == words_.size(); }
    bool NextIsQuoted() const { return !IsEmpty() && words_[next_].quoted; }
    std::string Word();
    int Integer();
    double Number();
    double NumberOr(double fallback) { return IsEmpty() ? fallback : Number(); }

private:
    struct Token {
        std::string text;
        bool quoted;
    };

    std::vector<Token> words_;
    std::size_t next_ = 0;
};

}  // namespace dunkora
