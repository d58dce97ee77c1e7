// The stored form of the FTP password: sealed with the secret store, never in the clear.
#include "config/SealedPassword.h"

#include "log/ProgramLog.h"
#include "config/SecretStore.h"

// Turns the password into its sealed text and back, with m_unopened joining the two directions: a
// sealed text that Decode cannot open is kept there, and Encode returns it while the password is
// empty.
wxString SealedPassword::Encode(const wxString& password)
{
    if (password.empty())
        return m_unopened;
    SecretStore store;
    wxString stored;
    if (store.Protect(password, stored))
        m_unopened.clear();
    else
        LogMessage("FTP: FTPScreenshotPassword not saved: no key at " + wxString::FromUTF8(store.KeyFilePath()));
    return stored;
}

wxString SealedPassword::Decode(const wxString& stored)
{
    // Forgets the text of an earlier load, so Encode cannot bring it back.
    m_unopened.clear();
    if (!SecretStore::IsProtected(stored))
        return stored;
    SecretStore store;
    wxString password;
    if (store.Open(stored, password))
        return password;
    m_unopened = stored;
    LogMessage("FTP: FTPScreenshotPassword could not be opened with the key " +
               wxString::FromUTF8(store.KeyFilePath()) + "; the password is empty");
    return wxString();
}
