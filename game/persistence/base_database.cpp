/*
 * Connects the authored subsystems to the save manager's load and save events. Awake casts the
 * authored objects once into _subsystems, and the later passes walk that list. After a load each
 * subsystem reads its slice and has its Updated event tied to the save's dirty mark; before a save
 * each writes its slice back. The content check works on the authored list instead, so it does not
 * depend on Awake.
 */
#include "game/persistence/base_database.h"

#include "engine/core/game_object.h"
#include "game/persistence/save_manager.h"

namespace seaside {

namespace {

// How an entry is named in the authoring report: a component by its scene object.
std::string EntryName(const Object& entry) {
    // The condition also needs a game object: a component without one falls through to its own
    // name or type name.
    if (const auto* component = dynamic_cast<const Component*>(&entry); component && component->gameObject())
        return component->GetGameObject().Name();
    return entry.Name().empty() ? entry.GetType().name : entry.Name();
}

}  // namespace

void BaseDatabase::Awake() {
    Singleton<BaseDatabase>::Awake();
    // Cleared first, so a repeated Awake does not list subsystems twice.
    _subsystems.clear();
    for (const Ref<Object>& entry : _databaseSubsystemObjects)
        _subsystems.emplace_back(dynamic_cast<IDatabaseSubsystem*>(entry.Get()));
    SaveManager::OnDownload.Subscribe(this, &BaseDatabase::Download);
    SaveManager::OnAfterDownload.Subscribe(this, &BaseDatabase::AfterDownload);
    SaveManager::OnBeforeUpload.Subscribe(this, &BaseDatabase::BeforeUpload);
    SaveManager::OnUpload.Subscribe(this, &BaseDatabase::Upload);
}

void BaseDatabase::OnDestroy() {
    SaveManager::OnDownload.Unsubscribe(this, &BaseDatabase::Download);
    SaveManager::OnAfterDownload.Unsubscribe(this, &BaseDatabase::AfterDownload);
    SaveManager::OnBeforeUpload.Unsubscribe(this, &BaseDatabase::BeforeUpload);
    SaveManager::OnUpload.Unsubscribe(this, &BaseDatabase::Upload);
}

void BaseDatabase::AfterDownload() {
    for (const Ref<IDatabaseSubsystem>& subsystem : _subsystems) {
        if (!subsystem) continue;
        // Runs before SetDirty is first attached, so an Updated raised by that first read does not
        // mark the save dirty through this hook.
        subsystem->Download();
        // A data asset outlives a scene reload: one hook is enough however often it is wired.
        subsystem->Updated().Unsubscribe(&SaveManager::SetDirty);
        subsystem->Updated().Subscribe(&SaveManager::SetDirty);
    }
}

void BaseDatabase::BeforeUpload() {
    for (const Ref<IDatabaseSubsystem>& subsystem : _subsystems)
        if (subsystem) subsystem->Upload();
}

std::string BaseDatabase::SubsystemListProblems() const {
    std::string names;
    for (const Ref<Object>& entry : _databaseSubsystemObjects) {
        const Object* object = entry.Get();
        // Empty entries are passed over. One wrong entry named Coins yields "Coins", a line break
        // and then the message.
        if (object && !dynamic_cast<const IDatabaseSubsystem*>(object)) names += EntryName(*object) + "\n";
    }
    return names.empty() ? names : names + NotASubsystemMessage;
}

void BaseDatabase::CheckContent(ContentCheckReport& report) const {
    if (std::string problems = SubsystemListProblems(); !problems.empty()) report.Error(problems);
}

SEASIDE_REGISTER(BaseDatabase) {
    t.Implements<IContentCheck>().Field("_databaseSubsystemObjects",
                                        &BaseDatabase::_databaseSubsystemObjects);
}

}  // namespace seaside
