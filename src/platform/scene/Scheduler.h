/*
 * Keeps started routines alive between frames, along with the clock and time each waits for.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace dunkora {

struct RunningRoutine {
    Routine routine;
    Ref<Component> owner;
    // The owner's epoch when the routine started; once the owner's has moved on, the routine no
    // longer counts as running.
    unsigned epoch = 0;
    double due = 0;
    bool scaled = false;
    long waitingSinceFrame = 0;
    bool over = false;
};

/// Resumes routines when their waits are over, oldest first.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void ResumeDue();
    static bool IsRunning(const RunningRoutine& running);

private:
    static void Resume(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> routines_;
};

}  // namespace dunkora
