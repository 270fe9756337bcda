#include "engine/SaveStore.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace engine {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kIvBytes = 16;
constexpr std::size_t kBlockBytes = 16;
constexpr std::size_t kPasswordChars = 5;
constexpr std::size_t kSaltChars = 16;
constexpr std::size_t kIvChars = 16;
constexpr int kIterations = 2;

// Plaintext layout: magic, SHA-256 of the payload, payload. CBC alone lets a flipped byte inside a string
// decode as a "valid" record with garbage in it; the digest turns any damage or a wrong key into Unreadable.
constexpr std::string_view kMagic = "XKS1";
constexpr std::size_t kDigestBytes = 32;
constexpr std::size_t kHeaderBytes = 4 + kDigestBytes;
static_assert(kMagic.size() == 4);

struct Crypto {
    std::array<unsigned char, kKeyBytes> key{};
    std::array<unsigned char, kIvBytes> iv{};
};

struct Queued {
    std::shared_ptr<const SaveStore::Pending> record;  // the record as it stood when last saved
    uint64_t seq = 0;                                  // when it was first queued since its last write
};

// One record's write handed to the writer thread: the queued copy (immutable, encoded and sealed there), so
// that a failed write goes back to the queue as a synchronous one would have stayed there.
struct Job {
    std::string id;
    std::string path;
    Queued queued;
};

// One frame's records as handed to the writer, and how their writes went.
struct Batch {
    std::vector<Job> jobs;
    Crypto crypto;
    bool fsync = true;
    bool done = false;
    std::size_t failedAt = 0;  // the first write that failed; jobs.size() when all went
    std::string why;
};

// Encodes, seals and writes the frames' records on its own thread, batch after batch in the order handed.
// At a failure it halts: later batches wait untouched until the main thread takes them back (and queues
// them again behind the failed record), so no record is ever written ahead of one saved before it.
class Writer {
  public:
    // Batches handed and not taken back beyond which Hand waits for the oldest (a disk slower than the
    // frames).
    static constexpr std::size_t kMaxBatches = 8;

    ~Writer() { Stop(); }

    void Hand(Batch batch) {
        if (!thread_.joinable()) {
            stop_ = false;
            thread_ = std::thread([this] { Run(); });
        }
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait(lock, [this] { return halted_ || batches_.size() < kMaxBatches || batches_.front().done; });
        batch.failedAt = batch.jobs.size();
        batches_.push_back(std::move(batch));
        ++handed_;
        cv_.notify_all();
    }
    // Batches handed and not yet taken back (main thread's count, no lock).
    bool busy() const { return handed_ > 0; }
    // Takes back the batches that are done, oldest first; with `wait`, first waits until every batch is
    // done or the writer halted. After a failure, also every batch behind it (not written), and the writer
    // goes on with what is handed next.
    std::deque<Batch> Take(bool wait) {
        std::unique_lock<std::mutex> lock(m_);
        if (wait) cv_.wait(lock, [this] { return halted_ || batches_.empty() || batches_.back().done; });
        std::deque<Batch> out;
        while (!batches_.empty() && (batches_.front().done || halted_)) {
            out.push_back(std::move(batches_.front()));
            batches_.pop_front();
        }
        halted_ = false;
        handed_ -= out.size();
        cv_.notify_all();
        return out;
    }
    void Stop() {
        if (!thread_.joinable()) return;
        {
            std::lock_guard<std::mutex> lock(m_);
            stop_ = true;
            cv_.notify_all();
        }
        thread_.join();
    }

  private:
    void Run();

    std::thread thread_;
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<Batch> batches_;   // oldest first; the writer works on the first one not done
    std::string plain_, sealed_;  // the writer's own scratch buffers
    std::size_t handed_ = 0;
    bool halted_ = false;
    bool stop_ = false;
};

struct State {
    std::string folder;
    bool fsync = true;
    std::map<std::string, Queued> queue;
    uint64_t nextSeq = 1;
    std::vector<std::string> order;
    // The failure reported last, so a lasting one is logged once, not every frame.
    std::string reportedFailure;
    int failedFlushes = 0;
    // Derived key for the password and salt it was made from; PBKDF2 runs only when those change.
    bool keyValid = false;
    std::string keyPassword;
    std::string keySalt;
    std::array<unsigned char, kKeyBytes> key{};
    // Buffers kept between writes, so a save allocates nothing once they have grown to the record's size.
    std::string plain, sealed;
    bool background = false;
    // Last, so that it stops (finishing the batch in hand) before the rest of the state goes.
    Writer writer;
};

State& S() {
    static State state;
    return state;
}

// Takes the writer's batches back (see below). Every call that reads the disk or the queue runs it first, so
// what the writer has is on disk, or queued again, before it is read.
bool Collect(bool wait = true, bool* wrote = nullptr);

void SetWhy(std::string* why, std::string text) {
    if (why) *why = std::move(text);
}

// Reads one save setting; names the setting (never its value) in `why` when it is missing or misshapen.
bool ReadSetting(const char* path, std::size_t chars, std::string& out, std::string* why) {
    if (!Settings::Has(path)) {
        SetWhy(why, std::string("setting ") + path + " is missing");
        return false;
    }
    out = Settings::String(path);
    if (out.size() != chars) {
        SetWhy(why, std::string("setting ") + path + " must be a text of " + std::to_string(chars) +
                        " characters");
        OPENSSL_cleanse(out.data(), out.size());
        return false;
    }
    return true;
}

std::optional<Crypto> CurrentCrypto(std::string* why) {
    std::string password, salt, iv;
    if (!ReadSetting("save.password", kPasswordChars, password, why) ||
        !ReadSetting("save.salt", kSaltChars, salt, why) || !ReadSetting("save.iv", kIvChars, iv, why))
        return std::nullopt;
    State& s = S();
    if (!s.keyValid || s.keyPassword != password || s.keySalt != salt) {
        s.keyValid = false;
        if (PKCS5_PBKDF2_HMAC(password.data(), int(password.size()),
                              reinterpret_cast<const unsigned char*>(salt.data()), int(salt.size()),
                              kIterations, EVP_sha1(), int(kKeyBytes), s.key.data()) != 1) {
            SetWhy(why, "key derivation failed");
            return std::nullopt;
        }
        s.keyPassword = password;
        s.keySalt = salt;
        s.keyValid = true;
    }
    Crypto c;
    c.key = s.key;
    std::memcpy(c.iv.data(), iv.data(), kIvBytes);
    OPENSSL_cleanse(password.data(), password.size());
    OPENSSL_cleanse(iv.data(), iv.size());
    return c;
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// AES-256-CBC with PKCS#7 padding, in one go, into `out` (its capacity is reused).
bool CipherInto(const Crypto& c, std::string_view in, bool encrypt, std::string& out) {
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return false;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, c.key.data(), c.iv.data(),
                          encrypt ? 1 : 0) != 1)
        return false;
    out.resize(in.size() + kBlockBytes);
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    int n1 = 0, n2 = 0;
    if (EVP_CipherUpdate(ctx.get(), dst, &n1, reinterpret_cast<const unsigned char*>(in.data()),
                         int(in.size())) != 1)
        return false;
    if (EVP_CipherFinal_ex(ctx.get(), dst + n1, &n2) != 1) return false;
    out.resize(std::size_t(n1) + std::size_t(n2));
    return true;
}

std::optional<std::string> Cipher(const Crypto& c, std::string_view in, bool encrypt) {
    std::string out;
    if (!CipherInto(c, in, encrypt, out)) return std::nullopt;
    return out;
}

bool Digest(std::string_view data, unsigned char out[kDigestBytes]) {
    unsigned int len = 0;
    return EVP_Digest(data.data(), data.size(), out, &len, EVP_sha256(), nullptr) == 1 && len == kDigestBytes;
}

// Encrypts `plain`, whose first kHeaderBytes are free for the magic and the digest of the payload after
// them, into `out`.
bool SealInPlace(const Crypto& c, std::string& plain, std::string& out, std::string* why) {
    const std::size_t payload = plain.size() - kHeaderBytes;
    if (plain.size() + kBlockBytes > SaveStore::kMaxFileBytes) {
        SetWhy(why, "record too large (" + std::to_string(payload) + " bytes)");
        return false;
    }
    std::memcpy(plain.data(), kMagic.data(), kMagic.size());
    if (!Digest(std::string_view(plain).substr(kHeaderBytes),
                reinterpret_cast<unsigned char*>(plain.data() + kMagic.size()))) {
        SetWhy(why, "digest failed");
        return false;
    }
    if (!CipherInto(c, plain, true, out)) {
        SetWhy(why, "encryption failed");
        return false;
    }
    return true;
}

std::optional<std::string> SealWith(const Crypto& c, std::string_view payload, std::string* why) {
    std::string plain(kHeaderBytes, '\0');
    plain.append(payload);
    std::string out;
    if (!SealInPlace(c, plain, out, why)) return std::nullopt;
    return out;
}

std::optional<std::string> UnsealWith(const Crypto& c, std::string_view file, std::string* why) {
    if (file.empty()) {
        SetWhy(why, "empty file");
        return std::nullopt;
    }
    if (file.size() > SaveStore::kMaxFileBytes) {
        SetWhy(why, "file too large");
        return std::nullopt;
    }
    if (file.size() % kBlockBytes != 0) {
        SetWhy(why, "truncated file");
        return std::nullopt;
    }
    auto plain = Cipher(c, file, false);
    if (!plain) {
        SetWhy(why, "cannot decrypt: damaged, or written under other save settings");
        return std::nullopt;
    }
    unsigned char digest[kDigestBytes];
    if (plain->size() < kHeaderBytes || std::string_view(*plain).substr(0, kMagic.size()) != kMagic) {
        SetWhy(why, "not a record: damaged, or written under other save settings");
        return std::nullopt;
    }
    std::string_view payload = std::string_view(*plain).substr(kHeaderBytes);
    if (!Digest(payload, digest) || std::memcmp(digest, plain->data() + kMagic.size(), kDigestBytes) != 0) {
        SetWhy(why, "damaged: check digest does not match");
        return std::nullopt;
    }
    return std::string(payload);
}

// Builds the tree like nlohmann's own DOM parser but refuses nesting beyond kMaxDepth: the library's CBOR
// reader recurses once per level, and a deep enough input overflows the stack.
class TreeBuilder : public nlohmann::json_sax<Json> {
  public:
    explicit TreeBuilder(Json& root) : root_(root) {}
    const std::string& error() const { return error_; }

    bool null() override { return Put(Json(nullptr)); }
    bool boolean(bool v) override { return Put(Json(v)); }
    bool number_integer(number_integer_t v) override { return Put(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Put(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return Put(Json(v)); }
    bool string(string_t& v) override { return Put(Json(std::move(v))); }
    bool binary(binary_t& v) override { return Put(Json(std::move(v))); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& k) override {
        slot_ = &(*stack_.back())[k];
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        error_ = ex.what();
        return false;
    }

  private:
    bool Put(Json v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            last_ = &root_;
        } else if (stack_.back()->is_array()) {
            stack_.back()->push_back(std::move(v));
            last_ = &stack_.back()->back();
        } else {
            *slot_ = std::move(v);
            last_ = slot_;
        }
        return true;
    }
    bool Open(Json container) {
        if (stack_.size() >= std::size_t(SaveStore::kMaxDepth)) {
            error_ = "nested more than " + std::to_string(SaveStore::kMaxDepth) + " levels deep";
            return false;
        }
        Put(std::move(container));
        stack_.push_back(last_);
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }

    Json& root_;
    std::vector<Json*> stack_;
    Json* slot_ = nullptr;
    Json* last_ = nullptr;
    std::string error_;
};

std::optional<Json> ParseCbor(std::string_view payload, std::string* why) {
    Json out;
    TreeBuilder builder(out);
    bool ok = false;
    try {
        ok = Json::sax_parse(payload.begin(), payload.end(), &builder, Json::input_format_t::cbor, true);
    } catch (const std::exception& e) {
        SetWhy(why, std::string("not CBOR: ") + e.what());
        return std::nullopt;
    }
    if (!ok) {
        SetWhy(why, "not CBOR: " + (builder.error().empty() ? std::string("parse failed") : builder.error()));
        return std::nullopt;
    }
    return out;
}

std::optional<Json> DecodeWith(const Crypto& c, std::string_view file, std::string* why) {
    auto payload = UnsealWith(c, file, why);
    if (!payload) return std::nullopt;
    return ParseCbor(*payload, why);
}

bool ValidId(const std::string& id) {
    return !id.empty() && id != "." && id != ".." && id.size() <= 200 && id.find('/') == std::string::npos &&
           id.find('\0') == std::string::npos;
}

std::string PathOf(const std::string& id) {
    return S().folder + "/" + id;
}
std::string TempPathOf(const std::string& id) {
    return PathOf(id) + ".tmp";
}

// Checks what every file operation needs; logs and returns false otherwise.
bool Usable(const char* op, const std::string& id) {
    if (!ValidId(id)) {
        Log::Error(std::string(op) + " refused: \"" + id + "\" is not a valid record identifier");
        return false;
    }
    if (S().folder.empty()) {
        Log::Error(std::string(op) + " refused for " + id + ": the save folder is not set");
        return false;
    }
    return true;
}

ReadResult ReadWhole(const std::string& path, std::string& out, std::string& why) {
    return ReadFileBounded(path, SaveStore::kMaxFileBytes, out, why);
}

bool ReplaceFile(const std::string& id, std::string_view bytes, std::string& why) {
    return WriteFileAtomic(PathOf(id), bytes, S().fsync, why);
}

}  // namespace

void SaveStore::SetFolder(std::string dir) {
    Collect();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (!S().queue.empty() && dir != S().folder) {
        std::string ids;
        for (const std::string& id : PendingIds()) ids += (ids.empty() ? "" : ", ") + id;
        Log::Warning("unsaved records dropped, the save folder changed: " + ids);
    }
    if (dir != S().folder) {
        S().queue.clear();
        S().reportedFailure.clear();
        S().failedFlushes = 0;
    }
    std::error_code ec;
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    if (ec) Log::Error("cannot create save folder " + dir + ": " + ec.message());
    S().folder = std::move(dir);
}

const std::string& SaveStore::Folder() {
    return S().folder;
}

std::string SaveStore::DefaultFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/xiake";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/xiake";
    return ".local/share/xiake";
}

void SaveStore::SetFsync(bool on) {
    S().fsync = on;
}

std::optional<std::string> SaveStore::Seal(std::string_view payload, std::string* why) {
    auto c = CurrentCrypto(why);
    if (!c) return std::nullopt;
    return SealWith(*c, payload, why);
}

std::optional<std::string> SaveStore::Unseal(std::string_view file, std::string* why) {
    auto c = CurrentCrypto(why);
    if (!c) return std::nullopt;
    return UnsealWith(*c, file, why);
}

std::optional<std::string> SaveStore::Encode(const Json& value, std::string* why) {
    auto c = CurrentCrypto(why);
    if (!c) return std::nullopt;
    CborWriter w(kMaxDepth);
    w.bytes().assign(kHeaderBytes, '\0');
    w.Write(value);
    if (!w.ok()) {
        SetWhy(why, w.error());
        return std::nullopt;
    }
    std::string out;
    if (!SealInPlace(*c, w.bytes(), out, why)) return std::nullopt;
    return out;
}

std::optional<Json> SaveStore::Decode(std::string_view file, std::string* why) {
    auto c = CurrentCrypto(why);
    if (!c) return std::nullopt;
    return DecodeWith(*c, file, why);
}

namespace {
// A record saved as JSON, kept as its CBOR: encoding it checks its nesting on the way, and costs less than
// a copy of the tree.
struct EncodedJson final : SaveStore::Pending {
    std::string cbor;
    void Encode(CborWriter& w) const override { w.bytes().append(cbor); }
    Json ToJson() const override {
        auto v = ParseCbor(cbor, nullptr);
        return v ? std::move(*v) : Json();
    }
};
}  // namespace

bool SaveStore::SaveJson(const std::string& id, const Json& value) {
    auto record = std::make_shared<EncodedJson>();
    CborWriter w(kMaxDepth);
    w.Write(value);
    if (!w.ok()) {
        Log::Error("save of " + id + " failed: " + w.error());
        return false;
    }
    record->cbor = std::move(w.bytes());
    return Queue(id, std::move(record));
}

bool SaveStore::Queue(const std::string& id, std::shared_ptr<const Pending> record) {
    if (!Usable("save", id)) return false;
    std::string why;
    if (!CurrentCrypto(&why)) {
        Log::Error("save of " + id + " failed: " + why);
        return false;
    }
    auto [it, added] = S().queue.try_emplace(id);
    it->second.record = std::move(record);
    if (added) it->second.seq = S().nextSeq++;
    return true;
}

namespace {
// The queued record as JSON; nullopt (with the reason) when the record cannot be converted.
std::optional<Json> Made(const Queued& q, std::string& why) {
    try {
        return q.record->ToJson();
    } catch (const std::exception& e) {
        why = std::string("cannot convert the record: ") + e.what();
        return std::nullopt;
    }
}

// The queued record's file bytes, sealed into `out`, with `plain` as the scratch buffer; false with `why`.
// Reads only the record's own copy: the writer thread runs it too.
bool EncodeWith(const Crypto& c, const Queued& q, std::string& plain, std::string& out, std::string& why) {
    CborWriter w(SaveStore::kMaxDepth);
    std::string& bytes = w.bytes();
    bytes.swap(plain);
    bytes.assign(kHeaderBytes, '\0');
    try {
        q.record->Encode(w);
    } catch (const std::exception& e) {
        w.Fail(std::string("cannot convert the record: ") + e.what());
    }
    bool ok = w.ok();
    if (!ok) why = w.error();
    ok = ok && SealInPlace(c, bytes, out, &why);
    bytes.swap(plain);
    return ok;
}

bool EncodeQueued(const Queued& q, std::string& out, std::string& why) {
    auto c = CurrentCrypto(&why);
    return c && EncodeWith(*c, q, S().plain, out, why);
}

void Writer::Run() {
    std::unique_lock<std::mutex> lock(m_);
    for (;;) {
        Batch* next = nullptr;
        cv_.wait(lock, [&] {
            next = nullptr;
            if (!halted_)
                for (Batch& b : batches_)
                    if (!b.done) {
                        next = &b;
                        break;
                    }
            return stop_ || next;
        });
        if (!next) return;  // stopping, and nothing left to write
        // Only this thread touches a batch that is not done, and the deque's elements stay put while the
        // main thread appends: no lock while encoding and writing.
        lock.unlock();
        std::size_t failedAt = next->jobs.size();
        std::string why;
        for (std::size_t i = 0; i < next->jobs.size(); ++i) {
            if (!EncodeWith(next->crypto, next->jobs[i].queued, plain_, sealed_, why) ||
                !WriteFileAtomic(next->jobs[i].path, sealed_, next->fsync, why)) {
                failedAt = i;
                break;
            }
        }
        lock.lock();
        next->failedAt = failedAt;
        next->why = std::move(why);
        next->done = true;
        if (failedAt < next->jobs.size()) halted_ = true;
        cv_.notify_all();
    }
}
}  // namespace

namespace {
// The queued records in write order (named records first, in the order named; the rest as first queued).
std::vector<std::string> SortedIds() {
    const State& s = S();
    auto rank = [&s](const std::string& id) {
        auto at = std::find(s.order.begin(), s.order.end(), id);
        return std::size_t(at - s.order.begin());  // not named: after every named record
    };
    std::vector<std::string> ids;
    for (const auto& [id, q] : s.queue) ids.push_back(id);
    std::sort(ids.begin(), ids.end(), [&](const std::string& a, const std::string& b) {
        const std::size_t ra = rank(a), rb = rank(b);
        return ra != rb ? ra < rb : s.queue.at(a).seq < s.queue.at(b).seq;
    });
    return ids;
}

std::string Joined(const std::vector<std::string>& ids, std::size_t from) {
    std::string out;
    for (std::size_t k = from; k < ids.size(); ++k) out += (k > from ? ", " : "") + ids[k];
    return out;
}

void ReportFailure(const std::string& id, const std::string& why, const std::string& unsaved) {
    State& s = S();
    ++s.failedFlushes;
    // Logged when the failure or the records it holds back change, not at every retry.
    const std::string failure = "save of " + id + " failed: " + why + "; unsaved records: " + unsaved;
    if (failure != s.reportedFailure) {
        Log::Error(failure + " (retried after every frame)");
        s.reportedFailure = failure;
    }
}

void ReportRecovered() {
    State& s = S();
    if (s.failedFlushes == 0) return;
    Log::Info("saves written again after " + std::to_string(s.failedFlushes) + " failed attempts");
    s.failedFlushes = 0;
    s.reportedFailure.clear();
}

// Takes back what the writer has done (with `wait`, everything handed). A failed write goes back to the queue
// with the records after it and every batch behind it, as if they had never left: the newest copy of each
// record, at the place of its oldest. False (reported) when a write failed.
bool Collect(bool wait, bool* wrote) {
    State& s = S();
    if (!s.writer.busy()) return true;
    std::deque<Batch> batches = s.writer.Take(wait);
    if (wrote) *wrote = !batches.empty();
    std::map<std::string, Queued> back;
    const Batch* failed = nullptr;
    for (const Batch& b : batches) {
        const std::size_t from = failed ? 0 : b.failedAt;
        if (!failed && b.failedAt < b.jobs.size()) failed = &b;
        for (std::size_t i = from; i < b.jobs.size(); ++i) {
            auto [it, added] = back.try_emplace(b.jobs[i].id, b.jobs[i].queued);
            if (!added) it->second.record = b.jobs[i].queued.record;  // newer copy, older place
        }
    }
    if (!failed) return true;
    for (auto& [id, q] : back) {
        auto [it, added] = s.queue.try_emplace(id, q);
        if (!added) it->second.seq = std::min(it->second.seq, q.seq);  // queued since: newer still
    }
    // Records ahead of the failed one in write order are written by the retry, as a write on the main
    // thread would have written them.
    const std::string& id = failed->jobs[failed->failedAt].id;
    const std::vector<std::string> ids = SortedIds();
    const auto at = std::find(ids.begin(), ids.end(), id);
    ReportFailure(id, failed->why, Joined(ids, std::size_t(at - ids.begin())));
    return false;
}

// Writes the queue on this thread, in write order, stopping at the first failure.
bool WriteHere() {
    State& s = S();
    const std::vector<std::string> ids = SortedIds();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::string& id = ids[i];
        std::string why;
        if (!EncodeQueued(s.queue.at(id), s.sealed, why) || !ReplaceFile(id, s.sealed, why)) {
            ReportFailure(id, why, Joined(ids, i));
            return false;
        }
        s.queue.erase(id);
    }
    return true;
}

// Hands the queue to the writer, in write order.
bool HandToWriter() {
    State& s = S();
    const std::vector<std::string> ids = SortedIds();
    std::string why;
    const auto c = CurrentCrypto(&why);
    if (!c) {
        ReportFailure(ids.front(), why, Joined(ids, 0));
        return false;
    }
    Batch batch;
    batch.crypto = *c;
    batch.fsync = s.fsync;
    batch.jobs.reserve(ids.size());
    for (const std::string& id : ids) {
        batch.jobs.push_back({id, PathOf(id), s.queue.at(id)});
        s.queue.erase(id);
    }
    s.writer.Hand(std::move(batch));
    return true;
}
}  // namespace

std::optional<std::string> SaveStore::SealQueued(const std::string& id, std::string* why) {
    const auto it = S().queue.find(id);
    if (it == S().queue.end()) {
        SetWhy(why, "not queued");
        return std::nullopt;
    }
    std::string out, reason;
    if (!EncodeQueued(it->second, out, reason)) {
        SetWhy(why, reason);
        return std::nullopt;
    }
    return out;
}

std::vector<std::string> SaveStore::PendingIds() {
    Collect();
    return SortedIds();
}

bool SaveStore::Flush() {
    State& s = S();
    if (!s.background) {
        if (s.queue.empty()) return true;
        if (!WriteHere()) return false;
        ReportRecovered();
        return true;
    }
    // What the writer has done so far; the rest goes on while the next frame runs.
    bool wrote = false;
    const bool written = Collect(false, &wrote);
    if (written && wrote) ReportRecovered();
    if (s.queue.empty()) return written;
    return HandToWriter() && written;
}

bool SaveStore::Drain() {
    State& s = S();
    Collect();
    if (!s.queue.empty() && !WriteHere()) return false;
    ReportRecovered();
    return true;
}

void SaveStore::SetBackgroundWrites(bool on) {
    State& s = S();
    if (!on && s.background) {
        Collect();
        s.writer.Stop();
    }
    s.background = on;
}

bool SaveStore::HasPending() {
    Collect();
    return !S().queue.empty();
}

void SaveStore::DiscardPending() {
    Collect();
    S().queue.clear();
    S().reportedFailure.clear();
    S().failedFlushes = 0;
}

void SaveStore::SetWriteOrder(std::vector<std::string> ids) {
    S().order = std::move(ids);
}

bool SaveStore::CheckSettings(std::string& why) {
    return CurrentCrypto(&why).has_value();
}

std::string SaveStore::KeepCopy(const std::string& id, const std::string& tag) {
    Collect();
    if (!Usable("copy", id)) return {};
    std::string bytes, why;
    if (ReadWhole(PathOf(id), bytes, why) != ReadResult::Ok) {
        Log::Error("copy of " + id + " failed: " + (why.empty() ? std::string("no such record") : why));
        return {};
    }
    const std::string copy = WriteFileNumbered(PathOf(id) + "." + tag, bytes, S().fsync, why);
    if (copy.empty()) {
        Log::Error("copy of " + id + " failed: " + why);
        return {};
    }
    return std::filesystem::path(copy).filename().string();
}

LoadStatus SaveStore::LoadJson(const std::string& id, Json& out) {
    Collect();
    if (!Usable("load", id)) return LoadStatus::Absent;
    if (auto q = S().queue.find(id); q != S().queue.end()) {
        std::string why;
        std::optional<Json> value = Made(q->second, why);
        if (!value) {
            DropQueued(id, why);
            return LoadStatus::Unreadable;
        }
        out = std::move(*value);
        return LoadStatus::Ok;
    }
    std::string bytes, why;
    switch (ReadWhole(PathOf(id), bytes, why)) {
        case ReadResult::Absent:
            return LoadStatus::Absent;
        case ReadResult::Failed:
            SetAside(id, why);
            return LoadStatus::Unreadable;
        case ReadResult::Ok:
            break;
    }
    // Bad settings say nothing about the file: report it but leave it in place for a fixed build.
    auto c = CurrentCrypto(&why);
    if (!c) {
        Log::Error("load of " + id + " failed: " + why);
        return LoadStatus::Unreadable;
    }
    auto value = DecodeWith(*c, bytes, &why);
    if (!value) {
        SetAside(id, why);
        return LoadStatus::Unreadable;
    }
    out = std::move(*value);
    return LoadStatus::Ok;
}

bool SaveStore::Exists(const std::string& id) {
    Collect();
    if (!ValidId(id) || S().folder.empty()) return false;
    if (S().queue.count(id)) return true;
    struct stat st {};
    return ::stat(PathOf(id).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void SaveStore::Delete(const std::string& id) {
    Collect();
    if (!Usable("delete", id)) return;
    S().queue.erase(id);
    for (const std::string& p : {PathOf(id), TempPathOf(id)})
        if (::unlink(p.c_str()) != 0 && errno != ENOENT)
            Log::Error("cannot delete " + p + ": " + std::strerror(errno));
}

std::optional<Json> SaveStore::Peek(const std::string& id) {
    Collect();
    if (!ValidId(id) || S().folder.empty()) return std::nullopt;
    std::string bytes, why;
    if (ReadWhole(PathOf(id), bytes, why) != ReadResult::Ok) return std::nullopt;
    return Decode(bytes, nullptr);
}

void SaveStore::SetAside(const std::string& id, const std::string& why) {
    std::string moveWhy;
    const std::string aside = MoveAside(PathOf(id), moveWhy);
    if (!aside.empty()) {
        const std::string name = std::filesystem::path(aside).filename().string();
        Log::Warning("save record " + id + " is unreadable (" + why + "); moved aside to " + name);
        return;
    }
    Log::Error("save record " + id + " is unreadable (" + why + ") and could not be moved aside: " + moveWhy);
}

bool SaveStore::IsQueued(const std::string& id) {
    return S().queue.count(id) != 0;
}

void SaveStore::DropQueued(const std::string& id, const std::string& why) {
    S().queue.erase(id);
    Log::Warning("queued save of " + id + " dropped (" + why + ")");
}

}  // namespace engine
