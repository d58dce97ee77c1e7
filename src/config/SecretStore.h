// Protects short secrets for config.ini with a per-user key file (libsodium secretbox).
#pragma once
#include <wx/string.h>
#include <string>

// A protected text is "secretbox:" followed by base64 of the nonce and the sealed
// bytes. The key is 32 random bytes in "secret.key" (mode 0600) in the key folder.
class SecretStore
{
public:
    // The key folder: $XDG_CONFIG_HOME/skyloom, or ~/.config/skyloom.
    static std::string DefaultKeyDirectory();

    explicit SecretStore(std::string keyDirectory = DefaultKeyDirectory());

    // True when the text has the protected form (it may still fail to open).
    static bool IsProtected(const wxString& stored);

    // Seals the secret, creating the key file when there is none. False when no key
    // could be had; the result is then empty.
    bool Protect(const wxString& secret, wxString& stored) const;
    // Opens a protected text. False when the key is missing or wrong or the text was
    // changed; the result is then empty.
    bool Open(const wxString& stored, wxString& secret) const;

    std::string KeyFilePath() const { return m_keyDirectory + "/secret.key"; }

private:
    bool ReadKey(unsigned char* key) const;
    bool ReadOrCreateKey(unsigned char* key) const;

    std::string m_keyDirectory;
};
