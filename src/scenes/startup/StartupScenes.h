#pragma once

namespace dunkora {

/// The first scene of every launch: the logo and a tip, for a second.
void BuildStartupScene();
/// "FirstLaunchIntro": the coach's welcome, which leads to the tutorial.
void BuildIntroScene();

}  // namespace dunkora
