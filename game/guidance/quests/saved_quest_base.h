#pragma once
// SavedQuestBase<S>: a quest that keeps a record of type S while it runs (a counter quest's count).
// Load reads the record from the quest system (a default S when nothing is saved); Save puts it back.
#include <string>

#include "game/guidance/quests/i_quest_save_handler.h"
#include "game/guidance/quests/quest_base.h"

namespace seaside {

template <class S>
class SavedQuestBase : public QuestBase {
    SEASIDE_GENERIC_TYPE(SavedQuestBase<S>, QuestBase, "SavedQuestBase<" + S::StaticType().name + ">")

public:
    void Load(IQuestSaveHandler& saveProvider) override { OnDataLoaded(saveProvider.TryLoadData(_saveData)); }
    void Save(IQuestSaveHandler& saveProvider) override { saveProvider.SaveData(_saveData); }

protected:
    // After Load, with whether a record was saved.
    virtual void OnDataLoaded(bool) {}

    S _saveData{};
};

template <class S>
struct TypeDescriber<SavedQuestBase<S>> {
    static void Describe(TypeBuilder<SavedQuestBase<S>>&) {}
};

}  // namespace seaside
