// Protects short secrets for config.ini with a per-user key file (libsodium secretbox).
#include "config/SecretStore.h"

#include <sodium.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Seals a short text with a secret key held in a file and writes nonce and sealed bytes as base64
// behind a fixed prefix; opening undoes these steps in reverse. Both directions read the key from
// disk on each call and wipe their copy after use. Only sealing may create the key file, on first
// need, while opening fails without one. Failures come back as false with an empty result.
const char kPrefix[] = "secretbox:";
// The array size counts the closing null, so 11 - 1 gives the 10 characters of the prefix.
constexpr size_t kPrefixLength = sizeof kPrefix - 1;
constexpr size_t kKeyBytes = crypto_secretbox_KEYBYTES;

bool SodiumReady()
{
    // sodium_init gives 0 the first time, 1 when already done and -1 on failure; the static keeps
    // the answer for the whole run.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Creates each missing folder of the path with mode 0700.
bool MakeFolders(const std::string& path)
{
    if (path.empty())
        return false;
    // The search starts at 1 to skip the root slash: "/a/b" makes "/a", then "/a/b", where no
    // slash is left and the loop ends.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1))
    {
        std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    struct stat info;
    // EEXIST also comes back for a plain file of that name, so the end result must be checked to
    // be a folder.
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool ReadExactly(int fd, unsigned char* bytes, size_t count)
{
    size_t done = 0;
    while (done < count)
    {
        ssize_t got = read(fd, bytes + done, count - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += static_cast<size_t>(got);
    }
    unsigned char extra;
    return read(fd, &extra, 1) == 0; // a key file of another size is not ours
}

bool WriteExactly(int fd, const unsigned char* bytes, size_t count)
{
    size_t done = 0;
    while (done < count)
    {
        // A write may take fewer bytes than asked, so the loop carries on from where it stopped.
        ssize_t put = write(fd, bytes + done, count - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<size_t>(put);
    }
    return true;
}
} // namespace

std::string SecretStore::DefaultKeyDirectory()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // An empty or relative value is ignored and the home folder is used instead.
    if (xdg && xdg[0] == '/')
        return std::string(xdg) + "/skyloom";
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] ? home : ".") + "/.config/skyloom";
}

SecretStore::SecretStore(std::string keyDirectory) : m_keyDirectory(std::move(keyDirectory)) {}

bool SecretStore::IsProtected(const wxString& stored)
{
    return stored.StartsWith(kPrefix);
}

bool SecretStore::ReadKey(unsigned char* key) const
{
    int fd = open(KeyFilePath().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ReadExactly(fd, key, kKeyBytes);
    close(fd);
    return ok;
}

bool SecretStore::ReadOrCreateKey(unsigned char* key) const
{
    // Any failed read leads on to creation, but a key file of the wrong size is not replaced: the
    // link below fails on the taken name and the last read fails again.
    if (ReadKey(key))
        return true;
    if (!MakeFolders(m_keyDirectory))
        return false;
    // Written under a temporary name and linked into place, so a second program
    // racing here either wins with a whole key or reads the winner's.
    std::string temporary = KeyFilePath() + ".tmp" + std::to_string(getpid());
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    unsigned char fresh[kKeyBytes];
    crypto_secretbox_keygen(fresh);
    // The key must reach the disk before it gets its final name.
    bool written = WriteExactly(fd, fresh, kKeyBytes) && fsync(fd) == 0;
    close(fd);
    // Unlike a rename, link fails when the name exists, so a key already in use is never
    // overwritten.
    bool linked = written && link(temporary.c_str(), KeyFilePath().c_str()) == 0;
    unlink(temporary.c_str());
    sodium_memzero(fresh, sizeof fresh);
    // A key written but not linked is no failure yet: another program may have placed its own,
    // which the next read picks up.
    if (!linked && !written)
        return false;
    return ReadKey(key);
}

bool SecretStore::Protect(const wxString& secret, wxString& stored) const
{
    stored.clear();
    if (!SodiumReady())
        return false;
    unsigned char key[kKeyBytes];
    if (!ReadOrCreateKey(key))
        return false;
    wxScopedCharBuffer plain = secret.utf8_str();
    size_t plainLength = plain.length();
    // Layout is nonce (24 bytes), tag (16), then text: a 5-byte secret takes 45 bytes, which is 60
    // base64 characters, or 70 with the prefix.
    std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plainLength);
    unsigned char* nonce = sealed.data();
    // A nonce must not repeat under one key, so each call draws a new one and the same secret
    // gives a different text every time.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                          plainLength, nonce, key);
    sodium_memzero(key, sizeof key);
    std::vector<char> text(sodium_base64_ENCODED_LEN(sealed.size(), sodium_base64_VARIANT_ORIGINAL));
    sodium_bin2base64(text.data(), text.size(), sealed.data(), sealed.size(), sodium_base64_VARIANT_ORIGINAL);
    stored = wxString(kPrefix) + wxString::FromAscii(text.data());
    return true;
}

bool SecretStore::Open(const wxString& stored, wxString& secret) const
{
    secret.clear();
    if (!IsProtected(stored) || !SodiumReady())
        return false;
    std::string text = stored.ToStdString(wxConvUTF8).substr(kPrefixLength);
    // Base64 decodes to fewer bytes than it has characters, so the text's own length is room
    // enough.
    std::vector<unsigned char> sealed(text.size());
    size_t sealedLength = 0;
    if (sodium_base642bin(sealed.data(), sealed.size(), text.data(), text.size(), nullptr, &sealedLength, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        return false;
    // Without this check the unsigned subtraction for plainLength would wrap on a short text.
    if (sealedLength < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return false;
    unsigned char key[kKeyBytes];
    // No key is created here, since a new one could not open an existing text.
    if (!ReadKey(key))
        return false;
    size_t plainLength = sealedLength - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES;
    // The extra byte keeps the buffer from being empty when the secret is.
    std::vector<unsigned char> plain(plainLength + 1);
    int opened = crypto_secretbox_open_easy(plain.data(), sealed.data() + crypto_secretbox_NONCEBYTES,
                                            sealedLength - crypto_secretbox_NONCEBYTES, sealed.data(), key);
    sodium_memzero(key, sizeof key);
    if (opened != 0)
        return false;
    secret = wxString::FromUTF8(reinterpret_cast<const char*>(plain.data()), plainLength);
    sodium_memzero(plain.data(), plain.size());
    return true;
}
