#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/boot/base_initializer.h"
#include "engine/assets/template.h"
#include "engine/render/picture.h"

namespace redoubt {

struct ConveyorConfig;
struct ConveyorModeSO;
struct EndlessModeSO;
struct NotifInfo;
struct PacksSO;

/// The read-only content that many screens and modes share: pictures and templates by id, avatars, and the
/// configuration of the modes and the store. It is loaded at boot, or by whoever asks first.
class CommonResourceManager : public Manager<CommonResourceManager> {
public:
    /// An unknown id is logged and gives an empty picture.
    static Picture GetData(std::string_view id);
    /// Empty if the id is unknown or its template has no `T`.
    template <class T>
    static Template<T> GetTemplate(std::string_view id) {
        const Template<> found = FindTemplate(id);
        return found && found->Get<T>() ? found.As<T>() : nullptr;
    }

    /// Indices also come from the server; one that is out of range gives the first avatar.
    static Picture GetAvatarSprite(int index);
    static const std::vector<Picture>& GetAllAvatars();
    /// 0 is money, 1 tokens and 2 the conveyor mode's money.
    static Picture GetMilestoneSprite(int index);

    /// The game's page in the store that this build sells through.
    static std::string StoreUrl();
    static int PiggyBankMaxHardCurrency();
    static int PiggyBankMaxSoftCurrency();
    static Asset<PacksSO> GetBranchOfferPack();
    /// Null if there is no such group.
    static const NotifInfo* GetNotificationInfoById(std::string_view id);

    static Asset<EndlessModeSO> EndlessConfig();
    static Asset<ConveyorModeSO> ConveyorModeConfig();
    /// The cards in force: those of the running level in a belt event, of an endless run, else the conveyor mode's.
    static Asset<redoubt::ConveyorConfig> ConveyorConfig();

private:
    void Initialize() override;
    static Template<> FindTemplate(std::string_view id);
};

}  // namespace redoubt
