#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Button;

/// The HUD's buttons that save a wave and load it again. Nothing is restored in place: whoever wants a snapshot back
/// raises a flag and reloads the level, and this then replays the snapshot on the fresh board.
class WaveSaver : public Component {
public:
    static inline Ref<WaveSaver> Instance;
    /// The next level scene goes on from the level's saved wave, or from the revive snapshot.
    static inline bool load = false;
    static inline bool loadRevive = false;
    /// This level was started by a revive.
    static inline bool loadedRevive = false;

    /// Saving needs a wave to have been survived, and loading a saved one.
    void UpdateUI();
    void DisableForAi();

    void OpenSaveDialog();
    void OpenLoadDialog();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnStart() override;

private:
    Task Apply(bool isRevive);

    Ref<Button> SaveBtn;
    Ref<Button> LoadBtn;
};

}  // namespace redoubt
