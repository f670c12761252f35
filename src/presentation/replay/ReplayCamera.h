#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/Pixels.h"
#include "presentation/model/ReplayRules.h"

namespace dunkora {

class BasketballReplayRecorder;
class GifRecorder;
class ProgressBar;
class Text;

/// The replay box's view on the results screen: it loops the recorded frames in a framed rectangle, saves them as a
/// GIF with a progress bar, and then shows where the file is. Its object fills the screen and is named
/// "ReplayCamera".
///
///     idle -> saving -> ready (the save button shows the file again)
///                    -> cancelled, or failed: no save button
class ReplayCamera final : public Drawable {
public:
    Ref<GifRecorder> recorder;
    Ref<BasketballReplayRecorder> bballReplayRecorder;
    std::vector<std::shared_ptr<const Pixels>> recordedRenderTextures;
    std::shared_ptr<const Pixels> replayTexture;
    /// Seconds a frame.
    float delayBetweenFrames = 0.06f;
    float frameTimer = 0;
    int currentFrame = 0;
    Color replayBorderColor = kWhite;
    /// Screen pixels.
    float replayBorderSize = 6;

    bool savingGif = false;
    /// Seconds between updates of the bar.
    float savingGifProgFreq = 0.1f;
    float savingGifProgTimer = 1;

    Ref<Object> saveGifButton, cancelButton;
    Ref<ProgressBar> savingGifProgressBar;
    Ref<Object> savingGifMsgBox;
    Ref<Text> savingGifResult;
    bool calledSaveGifCompleted = false;

    void SaveGif();
    void CancelSave();
    /// The last GIF made in this launch.
    static std::string& GifFilePath();

    void Draw(Painter& painter, const Bounds& rect) const override;

private:
    void Start() override;
    void Update() override;
    void Play();
    void ShowProgress();
    void SaveGifCompleted();
    void SaveGifFailed();
    /// On the desktop the file manager opens on the file's folder, and the screen says where it is.
    void ShowNativeShare();
    void HideSaving();

    SaveProgressBar bar_;
};

}  // namespace dunkora
