#pragma once
// BaseDatabase: a component that owns one saved record and the subsystems that each look after a
// slice of it. At creation it sees every authored entry of `_databaseSubsystemObjects` (data
// assets or scene components) as an IDatabaseSubsystem and wires itself to the save manager:
//   OnDownload      -> Download()      read the record from the document
//   OnAfterDownload -> AfterDownload() each subsystem reads its slice; its Updated marks the save dirty
//   OnBeforeUpload  -> BeforeUpload()  each subsystem writes its slice into the record
//   OnUpload        -> Upload()        put the record into the document
// It stays subscribed for its whole life (it lives as long as the save manager it subscribed to);
// only its destruction takes the subscriptions away, so a destroyed duplicate is never called.
//
// Content validation reports entries of the list that are not subsystems.
#include <string>
#include <vector>

#include "engine/content/content_check.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/framework/singleton.h"
#include "game/persistence/i_database_subsystem.h"

namespace seaside {

class BaseDatabase : public Singleton<BaseDatabase>, public IContentCheck {
    SEASIDE_TYPE(BaseDatabase, Singleton<BaseDatabase>)

public:
    static constexpr const char* NotASubsystemMessage = "can not be cast to IDatabaseSubsystem!";

    void Awake() override;
    void OnDestroy() override;
    virtual std::string DatabaseSaveKey() const = 0;

    // The names of the non-empty entries that are not subsystems, one per line, then the line
    // "can not be cast to IDatabaseSubsystem!"; empty when every entry is a subsystem.
    std::string SubsystemListProblems() const;
    void CheckContent(ContentCheckReport& report) const override;

    const std::vector<Ref<IDatabaseSubsystem>>& Subsystems() const { return _subsystems; }

protected:
    virtual void BeforeUpload();
    virtual void AfterDownload();
    virtual void Upload() = 0;
    virtual void Download() = 0;

    std::vector<Ref<Object>> _databaseSubsystemObjects;
    std::vector<Ref<IDatabaseSubsystem>> _subsystems;  // same order; none for an entry that is not one
};

}  // namespace seaside
