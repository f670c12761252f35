#pragma once

#include <string>
#include <string_view>

namespace dunkora {

/// A key of the language table, as opposed to a text shown as it is.
struct Term {
    Term() = default;
    explicit Term(std::string_view name) : key(name) {}

    std::string key;
};

/// The language table: every file of assets/text/en/, each a record of terms and their texts.
class Localization {
public:
    /// An unknown term comes back as it stands, and is logged as an engine error.
    static std::string Translate(const Term& term);
    static bool Has(const Term& term);
};

}  // namespace dunkora
