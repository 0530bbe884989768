/*
 * Holds one key and sign for the process. Each query copies the pair under the lock and works on
 * that copy, so a key is never combined with the sign of another call.
 */
#include "files/script_cipher.h"

#include "base/xxtea.h"

#include <mutex>
#include <string>

namespace curtain {

namespace {

struct Cipher {
    std::string key;
    std::string sign;

    bool marks(ByteView data) const { return !key.empty() && !sign.empty() && asText(data).starts_with(sign); }
};

struct State {
    std::mutex lock;
    Cipher cipher;
};

State& state()
{
    // Never deleted, so threads still running at exit find the lock alive.
    static auto* instance = new State;
    return *instance;
}

Cipher currentCipher()
{
    const std::lock_guard lock(state().lock);
    return state().cipher;
}

} // namespace

void setScriptKeyAndSign(std::string_view key, std::string_view sign)
{
    const std::lock_guard lock(state().lock);
    state().cipher = {std::string(key), std::string(sign)};
}

bool isEnciphered(ByteView data)
{
    return currentCipher().marks(data);
}

std::optional<Bytes> decipher(Bytes data)
{
    const Cipher cipher = currentCipher();
    if (!cipher.marks(data))
        return data;
    // The sign is not part of the ciphertext.
    return decryptXXTEA(ByteView(data).subspan(cipher.sign.size()), asBytes(cipher.key));
}

} // namespace curtain
