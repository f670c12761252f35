/*
 * Tests when a native ad's holder blanks its parts. With autoLoadAd set it does so in its first
 * frame and hides its object; without it the parts keep their content until ShowAd, and the object
 * stays active.
 */
#include "ads/native/NativeAdHolder.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace dunkora {
namespace {

struct NativeAdHolderTest : EngineTest {
    Text& AddText(Object& parent, std::string shown) {
        Text& text = parent.AddChild().Add<Text>();
        text.SetText(std::move(shown));
        return text;
    }

    // Declared before the holder, which is added to it: members are initialised in the order of
    // their declaration.
    Object& root = Scene::Create("NativeAd");
    NativeAdHolder& holder = root.Add<NativeAdHolder>();
};

TEST_F(NativeAdHolderTest, OneThatShowsByItselfBlanksAndHidesItselfAsItStarts) {
    holder.autoLoadAd = true;
    holder.headlineText = AddText(root, "Headline");
    holder.callToActionButton = root.AddChild("CallToAction");
    for (int i = 0; i < 3; ++i) holder.stars.emplace_back(root.AddChild("Star"));
    // The holder starts in this frame, so the flag and the parts must be set by now.
    Frame();

    EXPECT_FALSE(root.IsActiveSelf());
    EXPECT_EQ(holder.headlineText->Shown(), "");
    EXPECT_FALSE(holder.callToActionButton->IsActiveSelf());
    for (const Ref<Object>& star : holder.stars) EXPECT_FALSE(star->IsActiveSelf());
}

TEST_F(NativeAdHolderTest, AskedToShowItBlanksOnlyWhatItHasAndStaysInPlace) {
    holder.bodyText = AddText(root, "Body");
    // Lies under the same root but is not handed to the holder, so blanking has to go by the
    // holder's fields and not by the root's children.
    Text& other = AddText(root, "Not the ad's");
    Frame();
    EXPECT_EQ(holder.bodyText->Shown(), "Body");

    holder.ShowAd();
    EXPECT_EQ(holder.bodyText->Shown(), "");
    EXPECT_EQ(other.Shown(), "Not the ad's");
    EXPECT_TRUE(root.IsActiveSelf());
}

}  // namespace
}  // namespace dunkora
