/*
 * Keeps two lists of rows in step with the edited level, one for paths and one for routes.
 * `RouteList` does the shared work from a `Kind` that holds the pool, the label key, the switch
 * event and the two edits; the subclasses supply the counts and colours. A click does not touch
 * the rows itself: it edits the level or fires the switch event, and the rows are rebuilt when a
 * refresh or switch event arrives.
 */
#include "app/events/event_manager.h"
#include "app/pools/lent_children.h"
#include "editor/level_editor_data.h"
#include "editor/settings/level_editor_config.h"
#include "editor/shell/bar_button.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"

namespace redoubt {

// The panels in which paths and carriers' routes are added, chosen and removed.
namespace {

constexpr float kPassiveRowShade = 0.45f;
constexpr Color kPassiveRow = Rgb(0x46586f);

/// Makes a button edit the level.
void BindEdit(Button& button, std::function<void(LevelEditorData&)> edit) {
    // Rows are bound again at each refresh; without this one click would run the edit several
    // times.
    button.Clicked.DisconnectAll();
    button.Clicked.Connect(&button, [edit] {
        edit(LevelEditorData::Current());
        EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_RECORD_CHANGE);
    });
}

class RouteList : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_rows, _addButton); }

protected:
    struct Kind {
        const char* poolId;
        const char* nameKey;
        const EventKey<int>& switchEvent;
        void (LevelEditorData::*add)();
        void (LevelEditorData::*remove)(int);
    };

    explicit RouteList(Kind kind) : _kind(kind) {}

    /// Call it in `OnActivated`.
    void RefreshOn(const auto& changeEvent) {
        // A pointer to a member function serves as the edit: it is called on the level that is
        // passed in.
        BindEdit(*_addButton, _kind.add);
        // Nothing is drawn at this point; the rows come with the first of these events.
        EventManager::SubscribeWhileActive(changeEvent, this, [this] { Refresh(); });
        EventManager::SubscribeWhileActive(_kind.switchEvent, this, [this] { Refresh(); });
    }

    virtual void Refresh() = 0;

    std::vector<Ref<BarButton>> ShowRows(int count, int active, const std::vector<Color>& colors) {
        auto rows = FitChildren<BarButton>(*_rows, _kind.poolId, count);
        // The index is at once the row's place, the argument of the switch event and the number of
        // the entry to remove.
        for (int index = 0; index < count; ++index) {
            BarButton& row = *rows[index];
            const Color color = CycledColor(colors, index);
            row.Init(Format("Row{0}", index), [this, index] { EventManager::Fire(_kind.switchEvent, index); });
            row.Caption().SetKey(_kind.nameKey, index);
            row.Show(index == active, index == active ? color : Mix(kPassiveRow, color, kPassiveRowShade));
            Button& remove = *row.Host().Find("RemoveButton")->Get<Button>();
            // An entry has to be chosen before it can be removed, as the button works in the
            // active row alone.
            remove.SetInteractable(index == active);
            // Holds the index of this refresh; a removal can shift the later ones, so the rows
            // must be rebuilt before the next click.
            BindEdit(remove, [this, index](LevelEditorData& level) { (level.*_kind.remove)(index); });
        }
        return rows;
    }

private:
    Kind _kind;
    Ref<Object> _rows;
    Ref<Button> _addButton;
};

class WaypointsUI : public RouteList {
public:
    WaypointsUI()
        : RouteList({PoolIds::LEVEL_EDITOR_WAYPOINT_UI, "LEVELEDITOR_WAYPOINT_NAME",
                     EventKeys::ON_LEVEL_EDITOR_WAYPOINT_SWITCH, &LevelEditorData::AddNewWaypoint,
                     &LevelEditorData::RemoveWaypoint}) {}

    void OnActivated() override { RefreshOn(EventKeys::ON_LEVEL_EDITOR_REFRESH_WAYPOINTS); }

private:
    void Refresh() override {
        const LevelEditorData& level = LevelEditorData::Current();
        const auto rows =
            ShowRows(SizeOf(level.Paths()), level.ActiveWaypoint(), LevelEditorConfig::Get().WaypointsData.SpotColors);
        for (const WaypointData& path : level.Paths()) {
            Object& airButton = *rows.at(path.Index)->Host().Find("AirButton");
            airButton.Find("Tick")->SetActive(path.isAirWay);
            // Copies the values, as the path itself may be gone by the time of the click. The
            // click sets the opposite of what the tick shows: a ticked row passes false.
            BindEdit(*airButton.Get<Button>(), [index = path.Index, isAirWay = path.isAirWay](LevelEditorData& edited) {
                edited.ChangeTypeWayPoint(index, !isAirWay);
            });
        }
    }
};

class HelicoptersUI : public RouteList {
public:
    HelicoptersUI()
        : RouteList({PoolIds::LEVEL_EDITOR_HELICOPTER_UI, "LEVELEDITOR_HELICOPTERS_NAME",
                     EventKeys::ON_LEVEL_EDITOR_HELICOPTER_SWITCH, &LevelEditorData::AddNewHelicopter,
                     &LevelEditorData::RemoveHelicopter}) {}

    void OnActivated() override { RefreshOn(EventKeys::ON_LEVEL_EDITOR_REFRESH_HELICOPTERS); }

private:
    void Refresh() override {
        const LevelEditorData& level = LevelEditorData::Current();
        // One colour serves any number of routes, as `ShowRows` takes its colours through
        // `CycledColor`.
        ShowRows(SizeOf(level.Routes()), level.ActiveHelicopter(), {Rgb(0xffc94a)});
    }
};

}  // namespace

REGISTER_COMPONENT(WaypointsUI);
REGISTER_COMPONENT(HelicoptersUI);

}  // namespace redoubt
