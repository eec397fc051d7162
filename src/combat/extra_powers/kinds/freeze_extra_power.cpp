/*
 * Halts the enemy waves for a while and tints the road to show it. Placing the power paints the
 * road pale and the paths blue, and DisableActiveExtraPower restores the colours; acting on a cell
 * creates the effect that holds the halt. Power and effect paint the same road sprites, so the
 * last to paint is what shows, and the effect repaints on each tick that it acts. IsStop is a
 * shared counter: an effect adds one in Init and takes it away in End, so overlapping freezes add
 * up.
 */
#include <vector>

#include "app/events/event_keys.h"
#include "app/events/event_manager.h"
#include "base/color.h"
#include "combat/extra_powers/extra_power_base.h"
#include "combat/extra_powers/extra_power_info_so.h"
#include "combat/extra_powers/extra_power_manager.h"
#include "combat/extra_powers/extra_power_ui_item.h"
#include "combat/extra_powers/kinds/lasting_effect.h"
#include "combat/extra_powers/kinds/road_cells.h"
#include "combat/markers/extra_power_pointer.h"
#include "engine/assets/template.h"
#include "engine/render/line.h"
#include "engine/render/sprite.h"
#include "level/board/path_cell.h"
#include "level/board/targetable.h"
#include "level/board/waypoint.h"
#include "level/waves/wave_spawner.h"
#include "state/save/encryption.h"

namespace redoubt {

namespace {

constexpr Color kIce{0.53f, 0.79f, 1};

void PaintRoad(bool isSolid, Color color) {
    for (const Ref<PathCell>& cell : PathCell::AvailablePaths) {
        if (const Ref<Sprite> road = cell->GetSprite()) {
            road->SetSolid(isSolid);
            road->SetColor(color);
        }
    }
}

}  // namespace

/// Stops the enemies and their waves, while the turrets fire on. The battle resumes when the last freeze has ended.
class CellFreezeExtraPower : public LastingEffect {
public:
    void Init(const ExtraPowerInfoSO& info, Ref<ExtraPowerUIItem> uiItem) {
        _uiItem = uiItem;
        ++WaveSpawner::Instance->IsStop;
        BeginWithCountdown(info);
        EventManager::Fire(EventKeys::ON_POWERUP_ACTIVATED, _uiItem);
    }

private:
    void Act() override {
        PaintRoad(true, kIce.WithAlpha(_alpha));
        _alpha += _alphaStep;
        // The tint swings between full and half strength: from 1 it falls by 0.005 a tick, reaches
        // 0.5 after about 100 ticks, and the turned sign brings it up again.
        if (_alpha >= 1 || _alpha <= 0.5f) _alphaStep = -_alphaStep;
    }

    void End() override {
        --WaveSpawner::Instance->IsStop;
        // If another freeze is still running, its next Act paints the ice back.
        PaintRoad(false, Colors::kWhite);
        EventManager::Fire(EventKeys::ON_POWERUP_FINISHED, _uiItem);
    }

    Ref<ExtraPowerUIItem> _uiItem;
    float _alpha = 1;
    float _alphaStep = -0.005f;
};

/// It acts on the whole road, whichever cell is tapped, and shows as much while it is being placed.
class FreezeExtraPower : public ExtraPowerBase {
public:
    void Describe(Fields& fields) override { FIELDS(_cellFreezeTemplate); }

    void Act(Ref<ITargetable>) override {
        _cellFreezeTemplate.Create()->Init(Power(), Info);
        Spend();
    }

    void DisableActiveExtraPower() override {
        PaintRoad(false, Colors::kWhite);
        for (const auto& [line, color] : _lineColors) {
            // A line may be gone by now, so each is tested before its colour is put back.
            if (line) line->SetColor(color);
        }
        ExtraPowerBase::DisableActiveExtraPower();
    }

private:
    void PlaceMarkers() override {
        for (const Ref<BaseCell>& cell : RoadCells()) {
            Mark(ExtraPowerManager::Catalogue()->ExtraPowerPointer, cell)->HideSniper();
        }
        PaintRoad(true, Colors::kPale);
        for (const Ref<Waypoint>& path : Waypoint::Waypoints) {
            const Ref<Line> line = path->Get<Line>();
            if (!line) continue;
            // The colour has to be saved before the next line overwrites it, as
            // DisableActiveExtraPower restores from this list.
            _lineColors.emplace_back(line, line->GetColor());
            line->SetColor({0, 0, 1});
        }
    }

    Template<CellFreezeExtraPower> _cellFreezeTemplate;
    /// The paths that the generated boards draw.
    std::vector<std::pair<Ref<Line>, Color>> _lineColors;
};

REGISTER_COMPONENT(CellFreezeExtraPower);
REGISTER_COMPONENT(FreezeExtraPower);

}  // namespace redoubt
