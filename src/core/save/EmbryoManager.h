#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"

class Data;
class GalaxyMap;
class Player;
struct RunScene;

/// The judgement of the newest embryo at the end of a run.
enum class EmbryoResult {
    NoMore = 0,       // no embryo at all
    Unviabel = 1,     // it rides in the player's own ship, lost with the run
    Viable = 2,       // its ship waits at a star: the player is revived there
    Inconsistent = 3, // its snapshot, its star or its ship is gone
};

/// The living embryos of the run and where each one's ship waits. An embryo is a snapshot of the run written when an
/// embryo technology first works in a ship, named by the embryo's id in the save folder; while the ship carrying it
/// waits at a star, the settings store holds that star's index under the id. When the run is lost to a gauge, the
/// newest embryo whose ship waits somewhere brings the player back in that ship at that star, with the progress of
/// the snapshot.
///
/// A stay recorded or removed, or an embryo ended, ends with the list, the store and the run file agreeing on disk:
/// the store is flushed and the run file written once the change is complete, so a reload never finds one without
/// the others. A new embryo is the exception: its id must first be on its ship, so the ship's owner writes the run
/// file then. Once the run has ended, its run file stays as last saved: a revival takes its galaxy from there, and an
/// embryo ended meanwhile is found gone and ended again should that save be continued. Ids come from saves, so only
/// ids of the form the game makes are ever turned into a path or a key.
class EmbryoManager final : public engine::Component {
public:
    /// The ids of the living embryos, oldest first; the run record carries it.
    std::vector<std::string> ListEmbyos;
    /// Developer switch, read every frame: puts an embryo technology in the first free slot of the player's ship,
    /// which makes an embryo, then clears itself.
    bool createEmbryoNow = false;

    /// The run that is saved and judged. None means the game scene's: its manager's run and its map. A test gives a
    /// run of its own, whose embryo list must be `ListEmbyos`.
    RunScene* Run = nullptr;

    static inline engine::Ref<EmbryoManager> Instance;

    /// Whether `id` has the form of an id the game makes: eight lowercase letters or digits, "_", three more, ".ebr".
    [[nodiscard]] static bool IsEmbryoId(const std::string& id);
    /// A fresh id of that form.
    [[nodiscard]] static std::string NewEmbryoId();

    /// Writes a new snapshot of the run and returns its id, now the newest in the list. The caller puts the id on its
    /// ship and then writes the run file (recording the ship's stay does).
    std::string CreateEmbryo();
    /// The ship carrying the embryo waits at the star of that index.
    void SetEmbryoProgress(const std::string& id, int starIndex);
    /// The ship carrying the embryo waits nowhere: the player flies it.
    void ResetEmbryoProgress(const std::string& id);
    /// Where the ship carrying the embryo waits; -1 when nowhere.
    [[nodiscard]] int GetEmbryoSysyemIdx(const std::string& id) const;
    /// Ends an embryo of the list: its entry and its snapshot go. An id the list does not hold changes nothing.
    void KillEmbryo(const std::string& id);
    void DeleteLastEmbryo();
    /// Judges the newest embryo. A snapshot that can't be read, or names what the catalogue or the map lacks, makes
    /// it inconsistent here, before a revival could leave the scene for it.
    [[nodiscard]] EmbryoResult GetLastEmbryoStatus();
    /// Starts the revival from the newest embryo, judged viable: it leaves the list and the loading scene starts the
    /// game scene on it.
    void ReviveLastEmbryo();
    /// Removes every snapshot of the save folder and every embryo's store entry, and empties the list.
    static void ResetAll();

protected:
    void OnEnable() override { Instance = this; }
    void OnFrame() override;

private:
    bool SaveRun(const std::string& file) const;
    /// Flushes the store, then writes the run file while the run goes on.
    void WriteRunFile() const;
    /// Deletes the stay of an id of the game's form; answers whether it is one.
    bool ForgetStay(const std::string& id);
    [[nodiscard]] const GalaxyMap* Stars() const;
    [[nodiscard]] const Data* Catalogue() const;
    [[nodiscard]] ::Player* RunPlayer() const;
};
