/*
 * Runs player names in several languages through the word filter and compares the masked text.
 */
#include <gtest/gtest.h>

#include "platform/services/WordFilter.h"

namespace dunkora {
namespace {

TEST(WordFilterTest, MasksWholeWordsOfEveryLanguageInAnyCase) {
    const WordFilter filter;
    // Stars count characters, not bytes: "CABRÓN" is seven bytes in UTF-8 and gets six. Digits and
    // punctuation end a word but letters do not, whereas the Chinese word is found between other
    // characters.
    const std::pair<const char*, const char*> cases[] = {
        {"Shit", "****"},
        {"shit-SHIT_shit99", "****-****_****99"},
        {"Scunthorpe Classics", "Scunthorpe Classics"},
        {"Computadora Assé", "Computadora Assé"},
        {"Die Scheiße", "Die *******"},
        {"CABRÓN FC", "****** FC"},
        {"merde cazzo porra", "***** ***** *****"},
        {"СУКА Барсука", "**** Барсука"},
        {"我们混蛋队", "我们**队"},
        {"SİKTİR", "******"},
        {"", ""},
    };
    for (const auto& [name, masked] : cases) EXPECT_EQ(filter.Mask(name), masked);
}

}  // namespace
}  // namespace dunkora
