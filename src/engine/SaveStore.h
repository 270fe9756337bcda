#pragma once
// Saved records: one typed record per identifier ("Play.dat", "PlayConfig.dat", ...), one file per record in
// the save folder. A record is encoded as CBOR, encrypted with AES-256-CBC under a key derived by
// PBKDF2-HMAC-SHA1 (2 iterations, 256-bit key) and replaced atomically, so a crash at any moment leaves
// either the old record or the new one. The password (5 characters), salt and IV (16 characters each) are
// the settings "save.password", "save.salt" and "save.iv"; they are never logged.
//
// A record that exists but cannot be read is moved aside to "<id>.unreadable-<n>" (n = 1, 2, ..., never
// reusing a name), a warning names both, and Load reports Unreadable; the caller then saves a fresh one.
//
// Saves are frame-granular: Save and SaveJson take a copy of the record and queue it; the engine writes the
// queue (Flush) once after each frame's game code has run, and before a pause and at quit. A record saved
// several times in a frame is written once, as it stood at its last save, so a game action that saves at
// every step reaches the disk whole. Several queued records are written one after another in the write
// order (SetWriteOrder; records it does not name follow in the order they were first queued). A write that
// fails stays queued with everything after it, is retried at the next Flush (with the newer copies queued
// meanwhile) and is logged once per failure by record, so no record moves ahead of one saved with it. Load
// of a queued record answers the queued copy; Peek reads the disk only.
//
// With background writes on (the game's runner turns them on), Flush hands the frame's queued copies to a
// writer thread that encodes, seals and writes them, frame after frame in the same order, while the next
// frames run. Every frame's records reach the disk (a frame is never folded into a later one). A failed
// write halts the writer; a later Flush takes it back with everything behind it into the queue (reported
// then, retried from there as above). Calls that read the disk (Load, Peek, Exists, KeepCopy, ...) first
// wait for the writer. Drain (pause, quit) writes everything and waits.
// Main thread only (the writer thread is the store's own).
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Cbor.h"
#include "engine/Json.h"

namespace engine {

enum class LoadStatus {
    Ok,          // the record was read
    Absent,      // nothing was ever saved under the identifier (or it was deleted)
    Unreadable,  // a file exists but could not be read; see LoadJson
};

class SaveStore {
  public:
    // The folder that holds the records; created (with its parents) when missing. Empty until set. Records
    // still queued for another folder are dropped (logged).
    static void SetFolder(std::string dir);
    static const std::string& Folder();
    // $XDG_DATA_HOME/xiake, or ~/.local/share/xiake when that is unset (the runner's default folder).
    static std::string DefaultFolder();
    // Whether a save syncs the file and the folder to disk (default on). Off is for tests and benchmarks.
    static void SetFsync(bool on);

    // Queues the whole record for the next Flush; false (and an error line) when the identifier, the folder
    // or the save settings are unusable or the record is nested too deep. Disk failures show at Flush.
    static bool SaveJson(const std::string& id, const Json& value);
    // Ok with `out` set; Absent when there is no file; Unreadable when the file is damaged, was written under
    // other settings or is not a record (it is moved aside and a warning is logged). When the save settings
    // themselves are missing or bad, an existing file is reported Unreadable but left where it is.
    static LoadStatus LoadJson(const std::string& id, Json& out);

    template <class T>
    static bool Save(const std::string& id, const T& record);
    // Decodes through from_json into a copy, so `record` is untouched unless the result is Ok. A record that
    // from_json rejects (it throws) counts as Unreadable and is moved aside.
    template <class T>
    static LoadStatus Load(const std::string& id, T& record);

    // Writes every queued record in the write order; stops at the first failure, which stays queued with the
    // records after it. True when nothing is left queued. Each write replaces the file atomically.
    static bool Flush();
    // Flush, then waits for the writer: true when every record is on disk.
    static bool Drain();
    // Writes on a thread of the store's own (default off: every write is done inside Flush). Turning it off
    // waits for the writer and stops its thread.
    static void SetBackgroundWrites(bool on);
    static bool HasPending();
    // Queued records in the order Flush would write them.
    static std::vector<std::string> PendingIds();
    // Drops the queue without writing (tests).
    static void DiscardPending();
    // Records named here are written first, in this order.
    static void SetWriteOrder(std::vector<std::string> ids);
    // Whether the save settings can encrypt records; `why` names the bad setting (never its value).
    static bool CheckSettings(std::string& why);
    // Copies the record's file as it stands on disk to "<id>.<tag>-<n>" with the first free n (an earlier
    // copy is never replaced); returns the copy's identifier, "" (logged) when there is no file or the copy
    // fails. Immediate, not queued.
    static std::string KeepCopy(const std::string& id, const std::string& tag);

    // On disk or queued.
    static bool Exists(const std::string& id);
    // Removes the record (queued, on disk, and a temp file left by an interrupted save); moved-aside copies
    // are kept.
    static void Delete(const std::string& id);
    // The record as a restart would load it; nullopt when absent or unreadable. Moves nothing, logs nothing.
    static std::optional<Json> Peek(const std::string& id);

    // The file codec, public for the fuzzer and tests. Seal turns a payload (CBOR bytes) into file bytes;
    // Unseal reverses it and fails on anything it did not produce under the current settings. Encode and
    // Decode add the CBOR step. On failure `why` (when given) gets a short reason without secret values.
    static std::optional<std::string> Seal(std::string_view payload, std::string* why = nullptr);
    static std::optional<std::string> Unseal(std::string_view file, std::string* why = nullptr);
    static std::optional<std::string> Encode(const Json& value, std::string* why = nullptr);
    static std::optional<Json> Decode(std::string_view file, std::string* why = nullptr);
    // The file bytes a queued record would be written as now (what the writer encodes and seals); nullopt
    // when it is not queued or cannot be encoded. For benchmarks and tests.
    static std::optional<std::string> SealQueued(const std::string& id, std::string* why = nullptr);

    // Limits of a readable record: nesting depth of arrays and objects, and file size in bytes.
    static constexpr int kMaxDepth = 128;
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    // How a queued record reaches the disk and answers a Load before it is written.
    struct Pending {
        virtual ~Pending() = default;
        virtual void Encode(CborWriter& w) const = 0;
        virtual Json ToJson() const = 0;
    };

  private:
    static bool Queue(const std::string& id, std::shared_ptr<const Pending> record);
    static void SetAside(const std::string& id, const std::string& why);
    static bool IsQueued(const std::string& id);
    static void DropQueued(const std::string& id, const std::string& why);
};

// A record type may write itself straight to CBOR with a free function found by lookup,
// `void WriteRecord(engine::CborWriter&, const T&)`, giving the bytes its JSON form would give; other types
// go through their JSON form.
template <class T>
concept DirectRecord = requires(CborWriter& w, const T& r) {
    WriteRecord(w, r);
};

template <class T>
bool SaveStore::Save(const std::string& id, const T& record) {
    // A copy of the record, encoded only when it is written: a merge saves the play record at several
    // steps, and only the last copy of the frame is encoded.
    struct Copy final : Pending {
        explicit Copy(const T& r) : record(r) {}
        void Encode(CborWriter& w) const override {
            if constexpr (DirectRecord<T>)
                WriteRecord(w, record);
            else
                w.Write(Json(record));
        }
        Json ToJson() const override { return Json(record); }
        T record;
    };
    return Queue(id, std::make_shared<const Copy>(record));
}

template <class T>
LoadStatus SaveStore::Load(const std::string& id, T& record) {
    Json value;
    const bool queued = IsQueued(id);
    LoadStatus status = LoadJson(id, value);
    if (status != LoadStatus::Ok) return status;
    try {
        T decoded = record;
        value.get_to(decoded);
        record = std::move(decoded);
    } catch (const std::exception& e) {
        const std::string why = std::string("not a valid record: ") + e.what();
        if (queued)
            DropQueued(id, why);  // the file on disk is another record and stays
        else
            SetAside(id, why);
        return LoadStatus::Unreadable;
    }
    return LoadStatus::Ok;
}

}  // namespace engine
