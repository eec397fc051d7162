/*
 * Keeps one shared set of emitters for each effect template and moves it to wherever a hit is
 * shown. An `Impact` looks its set up on first use and holds on to it.
 */
#include "combat/bullets/impact.h"

#include "engine/audio/audio_manager.h"
#include "engine/render/particles.h"

namespace redoubt {

REGISTER_COMPONENT(ImpactEffect);

Ref<ImpactEffect> ImpactEffect::Of(Template<ImpactEffect> look) {
    static std::vector<std::pair<Template<ImpactEffect>, Ref<ImpactEffect>>> copies;
    // A copy that is gone leaves an empty reference; once that is dropped, the search below falls
    // through to a new copy.
    std::erase_if(copies, [](const auto& entry) { return !entry.second; });
    for (const auto& [source, copy] : copies) {
        if (source == look) return copy;
    }
    return copies.emplace_back(look, look.Create()).second;
}

void ImpactEffect::OnCreated() {
    _emitters = Host().GetAllInChildren<Particles>(Search::All);
}

void ImpactEffect::Burst(Vec2 position, float scale) {
    Host().SetLocalPosition(position);
    Host().SetLocalScale(scale);
    for (const Ref<Particles>& emitter : _emitters) emitter->EmitBurst();
}

void Impact::Prepare() {
    if (_effect && !_emitters) _emitters = ImpactEffect::Of(_effect);
}

void Impact::Show(Vec2 position, float scale) {
    // The sound comes first, because an impact without an effect returns right after it.
    AudioManager::Play(_sound);
    if (!_effect) return;
    Prepare();
    _emitters->Burst(position, scale);
}

}  // namespace redoubt
