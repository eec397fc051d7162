#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace redoubt {

class Animator;

/// The mascot of the all-in-one offer's dialog, in the offer's skin: a figure behind the dialog and one before it, that
/// come on with one of their entrances, never the same one twice running. A tap sends them off and brings them back.
class SaintPatrickCharacter : public Component {
public:
    void Appear();
    void Hide();
    void OnTabbed();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override { Appear(); }
    void OnDeactivated() override { Hide(); }

private:
    Task AppearWhenLoaded();
    Task HideAndComeBack();

    static constexpr std::string_view _hideHash = "Hide";

    Ref<Object> parentB;
    Ref<Object> parentF;
    bool loadB = false;
    bool loadF = false;
    Ref<Animator> _animator;
    Ref<Animator> _animator2;
    int _clipCount = 1;
    int _lastIndex = -1;
    bool _isBlocked = false;
    Task _appearing;
    Task _tabbing;
};

/// Which entrance comes next, from a draw in [0, clipCount): the one after the draw when it repeats the last.
int NextAppearClip(int clipCount, int lastIndex, int draw);

}  // namespace redoubt
