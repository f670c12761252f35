#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dunkora {

/// Masks offensive words, in any case, with one star a letter. Only whole words count, so "Scunthorpe" is safe; in
/// Chinese, which has no spaces, a word is masked wherever it stands.
class WordFilter {
public:
    /// Reads every list in assets/data/bad-words/: one file a language, one word a line.
    WordFilter();

    std::string Mask(std::string_view text) const;

private:
    std::vector<std::u32string> words_;
};

}  // namespace dunkora
