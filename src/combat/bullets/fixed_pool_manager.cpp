/*
 * Keeps inactive bullets in one stack for each kind, so that shooting seldom has to build objects.
 * A loaded theme triggers `FillInfo`, which makes the stock anew; `getOne` then pops a bullet and
 * `remove` deactivates it and pushes it back. A bullet in use is in no stack, so its user must
 * return it.
 */
#include "combat/bullets/fixed_pool_manager.h"

#include "app/events/event_manager.h"
#include "base/log.h"
#include "combat/bullets/base_bullet.h"
#include "level/themes/theme_loader.h"

namespace redoubt {

REGISTER_COMPONENT(FixedPoolManager);

void BulletInfo::Describe(Fields& fields) {
    FIELDS(Type, DefaultCount, Atype);
}

void FixedPoolManager::Describe(Fields& fields) {
    FIELDS(_bulletsInfo);
}

void FixedPoolManager::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::ON_THEME_LOADED, this, &FixedPoolManager::FillInfo);
}

void FixedPoolManager::FillInfo() {
    // The pool's bullets are made as children of this host, so this destroys those of the former
    // theme, in use or not.
    Host().DestroyChildren();
    _bullets.clear();
    for (const BulletInfo& info : _bulletsInfo) {
        _bullets[info.Type].clear();
        AddBullets(info);
    }
}

void FixedPoolManager::AddBullets(const BulletInfo& info) {
    const Template<> source = ThemeLoader::Instance->typeToTemplate.At(info.Atype);
    for (int made = 0; made < info.DefaultCount; ++made) {
        const Ref<Object> bullet = source.CreateInactive(Host());
        // Otherwise the first hit of its kind would build its sparks, and perhaps read their file, within a tick.
        if (const Ref<BaseBullet> kind = bullet->Get<BaseBullet>()) kind->PrepareHit();
        _bullets[info.Type].push_back(bullet);
    }
}

Ref<Object> FixedPoolManager::getOne(BulletType type) {
    std::vector<Ref<Object>>& stack = Instance->_bullets[type];
    while (!stack.empty() && !stack.back()) stack.pop_back();
    // A dry stack is refilled by `DefaultCount` at once: with 5, one is handed out and four stay.
    if (stack.empty()) {
        for (const BulletInfo& info : Instance->_bulletsInfo) {
            if (info.Type == type) Instance->AddBullets(info);
        }
    }
    if (stack.empty()) {
        Log::Error("The bullet pool has nothing of the kind {}", NameOf(type));
        return nullptr;
    }
    const Ref<Object> bullet = stack.back();
    stack.pop_back();
    return bullet;
}

void FixedPoolManager::remove(Ref<Object> bullet, BulletType type) {
    // A bullet under destruction must not enter a stack, from which it would be handed out dead.
    if (!bullet || bullet->IsBeingDestroyed()) return;
    std::vector<Ref<Object>>& stack = Instance->_bullets[type];
    // One that is given back twice would later be shot by two turrets at once.
    if (!bullet->IsActive() && std::ranges::find(stack, bullet) != stack.end()) return;
    bullet->SetActive(false);
    stack.push_back(bullet);
}

}  // namespace redoubt
