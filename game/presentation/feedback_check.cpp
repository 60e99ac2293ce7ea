/*
 * Walks the scene graph, follows prefab paths and effect templates outward from it, and turns what
 * it gathers into warnings. One PlacedFeedback holds the shared state: visits add sources, wired
 * calls, held clips and the databases, and Reach derives the playable ids from them, which can
 * trigger further visits. Reporting has to wait until Reach is done, since a late template can
 * still add a source, a call or a silent button.
 */
#include "game/presentation/feedback_check.h"

#include <deque>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/wired_event.h"
#include "engine/ui/button.h"
#include "game/presentation/audio_clip_database.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/button_click_sound.h"
#include "game/presentation/feedback_source.h"
#include "game/presentation/playable_manager.h"
#include "game/presentation/playable_pooled_object_database.h"

namespace seaside {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string PathOf(const GameObject& object) {
    std::string path;
    // Climbs from the object to its root, putting each name in front: a Counter under Shop becomes
    // "/Shop/Counter".
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) path = "/" + t->GetGameObject().Name() + path;
    return path;
}

std::string Describe(const Component& component) {
    return Quoted(PathOf(component.GetGameObject())) + " " + component.GetType().name;
}

bool NamesPrefab(const std::string& value) {
    // Both ends must match: "prefabs/net.json" is followed, while "prefabs/net" counts as ordinary
    // text.
    return value.starts_with("prefabs/") && value.ends_with(".json");
}

// The wired calls an event field holds. Every wired event type derives from WiredEventBase alone,
// so the field's storage starts with its base.
const WiredEventBase* AsWiredEvent(const FieldInfo& field, void* address) {
    static const std::string wiredTypeName = FieldTraits<WiredEvent<>>::TypeName();
    // The name test has to come before the cast, which checks nothing itself.
    if (field.ops.typeName() != wiredTypeName) return nullptr;
    return reinterpret_cast<const WiredEventBase*>(address);
}

// The component is kept beside its recorded use because wired calls are matched by the target's
// identity, not by its type or name.
struct Source {
    const Component* component;
    FeedbackUse use;
};

// Everything the level places that feedback depends on: the scene's objects, the prefabs their
// fields name by path, and the templates of the effects found to be played.
class PlacedFeedback {
public:
    explicit PlacedFeedback(const ContentCheckReport& report) : _report(report) {}

    void Visit(const GameObject& object) {
        // Marking the object before descending lets it be reached by several routes yet counted
        // once, and ends cycles between prefabs.
        if (!_visited.insert(&object).second) return;
        for (const auto& component : object.Components()) VisitComponent(*component);
        for (const Transform* child : object.GetTransform().Children()) Visit(child->GetGameObject());
    }
    void VisitPrefab(const std::string& path) {
        // The path is marked before its template is visited, so a prefab that names itself stops
        // here. A path without a template adds nothing.
        if (!_followedPrefabs.insert(path).second) return;
        if (const GameObject* prefab = _report.PrefabTemplate(path)) Visit(*prefab);
    }
    bool Called(const Component& component, const std::string& method) const {
        // Both the target and the exact method name must match; a call to another component of the
        // same type does not count.
        return _calls.contains({&component, method});
    }

    std::deque<Source> sources;  // a deque: visiting an effect's template adds to it while it is read
    std::vector<const Button*> silentButtons;
    std::unordered_set<const AudioClip*> heldClips;
    const AudioClipDatabase* audio = nullptr;
    const PlayablePooledObjectDatabase* effects = nullptr;

private:
    void VisitComponent(const Component& component) {
        if (const auto* source = dynamic_cast<const IFeedbackSource*>(&component)) {
            // The entry is stored first and filled in place, so even a component that records
            // nothing stays in the list.
            sources.push_back({&component, {}});
            source->DescribeFeedback(sources.back().use);
        }
        if (const auto* button = dynamic_cast<const Button*>(&component))
            if (!component.GetGameObject().GetComponent<ButtonClickSound>()) silentButtons.push_back(button);
        if (const auto* player = dynamic_cast<const AudioSource*>(&component))
            if (player->Clip()) heldClips.insert(player->Clip());
        // The field access takes a mutable component; the visit only reads through it.
        auto& object = const_cast<Component&>(component);
        // The first manager that yields a database wins. One with an empty field leaves the
        // pointer null, so a later manager can still supply it.
        if (dynamic_cast<const AudioManager*>(&component) && !audio) {
            Ref<AudioClipDatabase> database;
            if (Registry::GetField(object, "_database", database)) audio = database.Get();
        }
        if (dynamic_cast<const PlayableManager*>(&component) && !effects) {
            Ref<PlayablePooledObjectDatabase> database;
            if (Registry::GetField(object, "_objectPoolDatabase", database)) effects = database.Get();
        }
        component.GetType().ForEachField([&](const FieldInfo& field) { VisitField(object, field); });
    }

    void VisitField(Component& component, const FieldInfo& field) {
        void* host = Registry::FieldHost(field, component);
        // Without a host there is no storage to read, so the field is skipped before its address
        // is computed.
        if (!host) return;
        void* address = field.address(host);
        if (field.type == std::type_index(typeid(std::string))) {
            if (const auto& value = *static_cast<const std::string*>(address); NamesPrefab(value)) VisitPrefab(value);
        } else if (field.type == std::type_index(typeid(std::vector<std::string>))) {
            for (const std::string& value : *static_cast<const std::vector<std::string>*>(address))
                if (NamesPrefab(value)) VisitPrefab(value);
        } else if (const WiredEventBase* event = AsWiredEvent(field, address)) {
            // A recorded call shows that the wiring exists, not that the event ever fires. Calls
            // with an empty target are dropped.
            for (const WiredCall& call : event->Calls())
                if (const Object* target = call.target.Get()) _calls.insert({target, call.method});
        }
    }

    const ContentCheckReport& _report;
    std::unordered_set<const GameObject*> _visited;
    std::unordered_set<std::string> _followedPrefabs;
    std::set<std::pair<const Object*, std::string>> _calls;
};

// The sounds and effects that the placed components reach, following each reached effect's
// template until nothing new is found.
struct Reached {
    std::unordered_set<std::string> sounds;
    std::unordered_set<std::string> effects;
};

void VisitEffectTemplate(PlacedFeedback& placed, const std::string& id) {
    if (!placed.effects) return;
    // The loop does not stop at the first match, so repeated ids have each of their templates
    // visited. An entry's direct reference takes precedence over its prefab path.
    for (const PlayablePooledObjectEntry& entry : placed.effects->Entries()) {
        if (entry.Key != id) continue;
        if (const PlayablePooledObject* value = entry.Value.Get()) {
            placed.Visit(value->GetGameObject());
        } else if (!entry.Prefab.empty()) {
            placed.VisitPrefab(entry.Prefab);
        }
    }
}

Reached Reach(PlacedFeedback& placed) {
    Reached reached;
    // Repeats whole passes until one adds no id. A second pass matters when source 0 plays only if
    // called and the template of source 1's effect holds that call: pass one skips source 0, pass
    // two counts it.
    for (bool grew = true; grew;) {
        grew = false;
        // Indexing with a fresh size check picks up sources appended during this pass. Appending
        // to a deque invalidates iterators but not references to its elements, so source and its
        // plays stay usable below.
        for (std::size_t i = 0; i < placed.sources.size(); ++i) {
            const Source& source = placed.sources[i];
            for (const FeedbackUse::Played& play : source.use.Plays()) {
                if (!play.method.empty() && !placed.Called(*source.component, play.method)) continue;
                if (play.kind == FeedbackUse::Kind::Sound) {
                    grew |= reached.sounds.insert(play.id).second;
                } else if (reached.effects.insert(play.id).second) {
                    grew = true;
                    VisitEffectTemplate(placed, play.id);
                }
            }
        }
    }
    return reached;
}

ContentLocation WhereIs(const ContentCheckReport& report, const Object& object) {
    const ContentLocation* origin = report.OriginOf(object);
    // Objects without a recorded origin are reported at the check's own location.
    return origin ? *origin : report.Where();
}

ContentLocation EntryOf(const Asset& database, std::size_t index) {
    // The index is zero-based, so the third entry is "/fields/_entries/2".
    return {database.ContentPath(), "/fields/_entries/" + std::to_string(index)};
}

void ReportUnplayed(ContentCheckReport& report, const PlacedFeedback& placed, const Reached& reached) {
    if (const AudioClipDatabase* audio = placed.audio) {
        const auto& entries = audio->Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Null clips are never stored in heldClips, so an entry without a clip can be excused
            // only by its id.
            if (reached.sounds.contains(entries[i].Key) || placed.heldClips.contains(entries[i].Clip.Get())) continue;
            report.Warning(EntryOf(*audio, i), "audio id " + Quoted(entries[i].Key) +
                                                   " is played by nothing placed in the level: no placed component "
                                                   "names it and no placed audio source holds its clip");
        }
    }
    if (const PlayablePooledObjectDatabase* effects = placed.effects) {
        const auto& entries = effects->Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (reached.effects.contains(entries[i].Key)) continue;
            report.Warning(EntryOf(*effects, i), "effect " + Quoted(entries[i].Key) +
                                                     " is played by nothing placed in the level: no placed component "
                                                     "names it");
        }
    }
}

bool Lists(const Asset* database, const std::string& id) {
    // Casting a null database gives null in both branches, so the answer would be false; the
    // caller tests for null to avoid reporting each id as unlisted.
    if (const auto* audio = dynamic_cast<const AudioClipDatabase*>(database)) {
        for (const AudioClipEntry& entry : audio->Entries())
            if (entry.Key == id) return true;
    } else if (const auto* effects = dynamic_cast<const PlayablePooledObjectDatabase*>(database)) {
        for (const PlayablePooledObjectEntry& entry : effects->Entries())
            if (entry.Key == id) return true;
    }
    return false;
}

void ReportSource(ContentCheckReport& report, const PlacedFeedback& placed, const Source& source) {
    const Component& component = *source.component;
    const ContentLocation where = WhereIs(report, component);
    for (const FeedbackUse::Missing& missing : source.use.MissingFields())
        report.Warning(where, Describe(component) + " leaves " + missing.field + " empty: " + missing.what);
    for (const FeedbackUse::Played& play : source.use.Plays()) {
        const bool sound = play.kind == FeedbackUse::Kind::Sound;
        const std::string what = (sound ? "audio id " : "effect ") + Quoted(play.id);
        // An uncalled play gets this warning alone; the continue skips the database lookup for an
        // id that would not be played anyway.
        if (!play.method.empty() && !placed.Called(component, play.method)) {
            report.Warning(where, Describe(component) + " plays " + what + " only when its " + play.method +
                                      " is called, and no wired call of the level calls it");
            continue;
        }
        // The cast gives both arms of the choice a common type, as the two databases are unrelated
        // classes below Asset.
        const Asset* database = sound ? static_cast<const Asset*>(placed.audio) : placed.effects;
        if (database && !Lists(database, play.id))
            report.Warning(where, Describe(component) + " plays " + what + ", which " + database->ContentPath() +
                                      " does not list");
    }
}

}  // namespace

void FeedbackCheck::CheckContent(ContentCheckReport& report) const {
    const std::vector<GameObject*>* roots = report.SceneRoots();
    if (!roots) return;
    PlacedFeedback placed(report);
    // The roots are all visited before Reach, so wired calls between separate roots are known
    // whatever their order.
    for (const GameObject* root : *roots) placed.Visit(*root);
    const Reached reached = Reach(placed);

    if (!placed.audio) report.Warning("no AudioManager with a clip database is placed: no sound can play by id");
    if (!placed.effects) report.Warning("no PlayableManager with an effect database is placed: no effect can play");
    ReportUnplayed(report, placed, reached);
    // This list includes sources found in prefabs and effect templates, so their empty fields and
    // unlisted ids are reported too.
    for (const Source& source : placed.sources) ReportSource(report, placed, source);
    for (const Button* button : placed.silentButtons)
        report.Warning(WhereIs(report, *button),
                       Describe(*button) + " has no ButtonClickSound on its object: pressing it is silent");
}

SEASIDE_REGISTER_INTERFACE(IFeedbackSource)
SEASIDE_REGISTER(FeedbackCheck) { t.Implements<IContentCheck>(); }

}  // namespace seaside
