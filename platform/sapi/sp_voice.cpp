// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/sapi/com_object.h"
#include "platform/sapi/sp_object_token.h"
#include "platform/sapi/sp_objects.h"
#include "platform/sapi/speech_engine.h"
#include "platform/win32/codepage.h"

namespace sapi {
namespace {

// Implements the voice object and the process-wide calls that wait for, purge and report on
// speech. SpVoice turns a text into a SpeechRequest with the UTF-8 text, engine voice and rate of
// that moment and submits it to the engine; the object's own address tells the engine whose speech
// to purge, wait for or report on. Volume travels as a shared atomic instead of a number, so
// SetVolume also reaches requests already submitted. CreateSpVoice acquires the engine, checks
// that a default voice exists and chooses the output before it makes the object.
constexpr DWORD kKnownFlags = SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_XML | SPF_IS_NOT_XML;
constexpr USHORT kMaximumVolume = 100;
constexpr long kSlowestRate = -10;
constexpr long kFastestRate = 10;

// Without either markup flag, a text that begins with "<" is read as markup.
bool ReadsMarkup(std::u16string_view text, DWORD flags) {
  if (flags & SPF_IS_XML) return true;
  if (flags & SPF_IS_NOT_XML) return false;
  // Leading blanks do not hide markup: "  <p>" counts as markup, while an empty or all-blank text
  // finds no position and is plain.
  std::size_t first = text.find_first_not_of(u" \t\r\n");
  return first != std::u16string_view::npos && text[first] == u'<';
}

class SpVoice : public ComObject<ISpVoice, IID_ISpVoice> {
 public:
  explicit SpVoice(SpeechEngine* engine) : engine_(engine) {}

  HRESULT Speak(LPCWSTR text, DWORD flags, ULONG* stream_number) override {
    // The caller is C or COM: what cannot be allocated is an error code.
    try {
      return SpeakOrThrow(text, flags, stream_number);
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    } catch (...) {
      return E_FAIL;
    }
  }

  HRESULT SpeakOrThrow(LPCWSTR text, DWORD flags, ULONG* stream_number) {
    // Refused before anything else happens, so a call with unknown or contradictory flags neither
    // purges speech nor uses up a stream number.
    if ((flags & ~kKnownFlags) != 0 || ((flags & SPF_IS_XML) && (flags & SPF_IS_NOT_XML))) {
      return E_INVALIDARG;
    }
    bool purge = (flags & SPF_PURGEBEFORESPEAK) != 0;
    if (text == nullptr) {
      // A null text with the purge flag queues nothing: no stream number is taken and the caller's
      // stream_number is not written.
      if (!purge) return E_INVALIDARG;
      engine_->Purge(this);
      return S_OK;
    }
    std::u16string_view wide(text);
    SpeechRequest request{this,
                          ++lastStream_,
                          win32::Utf16ToUtf8(wide),
                          ReadsMarkup(wide, flags),
                          CurrentVoice().engineVoice,
                          rate_,
                          volume_};
    engine_->Submit(std::move(request), purge);
    if (stream_number != nullptr) *stream_number = lastStream_;
    if (!(flags & SPF_ASYNC)) engine_->WaitUntilDone(this, std::chrono::hours(24));
    return S_OK;
  }

  HRESULT SetVoice(ISpObjectToken* token) override {
    if (token == nullptr) {
      if (voice_) voice_->Release();
      voice_ = nullptr;
      return S_OK;
    }
    // The voice needs the catalogue entry behind the token, which only SpObjectToken offers;
    // another implementation of the interface, or an unbound token, is refused.
    auto* ours = dynamic_cast<SpObjectToken*>(token);
    if (ours == nullptr || ours->voice() == nullptr) return E_INVALIDARG;
    // Taken before the old reference is released, so that setting the token already in use cannot
    // destroy it in between.
    ours->AddRef();
    if (voice_) voice_->Release();
    voice_ = ours;
    return S_OK;
  }

  HRESULT GetVoice(ISpObjectToken** token) override {
    if (token == nullptr) return E_POINTER;
    if (voice_ != nullptr) {
      voice_->AddRef();
      *token = voice_;
      return S_OK;
    }
    // The default voice is wrapped in a new token on each call and voice_ stays null, so asking
    // for the voice does not select one.
    const VoiceToken& standard = CurrentVoice();
    *token = SpObjectToken::Bound(standard, standard.id);
    return S_OK;
  }

  HRESULT SetVolume(USHORT volume) override {
    if (volume > kMaximumVolume) return E_INVALIDARG;
    volume_->store(volume);
    return S_OK;
  }

  HRESULT GetVolume(USHORT* volume) override {
    if (volume == nullptr) return E_POINTER;
    *volume = volume_->load();
    return S_OK;
  }

  HRESULT SetRate(long rate) override {
    if (rate < kSlowestRate || rate > kFastestRate) return E_INVALIDARG;
    rate_ = rate;
    return S_OK;
  }

  HRESULT GetRate(long* rate) override {
    if (rate == nullptr) return E_POINTER;
    *rate = rate_;
    return S_OK;
  }

  HRESULT GetStatus(SPVOICESTATUS* status, LPWSTR* last_bookmark) override {
    if (status == nullptr) return E_POINTER;
    status->ulCurrentStream = engine_->AudibleStream(this);
    status->ulLastStreamQueued = lastStream_;
    status->hrLastResult = S_OK;
    // Three cases: audio coming out gives SPRS_IS_SPEAKING, work still pending without audible
    // sound gives 0, and neither gives SPRS_DONE.
    status->dwRunningState = status->ulCurrentStream != 0 ? SPRS_IS_SPEAKING
                             : engine_->IsBusy(this)      ? 0
                                                          : SPRS_DONE;
    if (last_bookmark != nullptr) return CoMemCopy(u"", last_bookmark);
    return S_OK;
  }

  HRESULT WaitUntilDone(ULONG milliseconds) override {
    return engine_->WaitUntilDone(this, std::chrono::milliseconds(milliseconds)) ? S_OK : S_FALSE;
  }

 protected:
  // A voice that goes away stops speaking.
  ~SpVoice() override {
    // Requests carry this object's address, so the purge is followed by a wait for the engine to
    // finish with them before the object goes.
    engine_->Purge(this);
    engine_->WaitUntilDone(this, std::chrono::hours(24));
    if (voice_) voice_->Release();
  }

 private:
  const VoiceToken& CurrentVoice() const {
    // Neither pointer is checked here: SetVoice accepts only bound tokens, and CreateSpVoice makes
    // no voice when the catalogue has no default.
    return voice_ != nullptr ? *voice_->voice() : *engine_->catalog().DefaultVoice();
  }

  SpeechEngine* engine_;
  SpObjectToken* voice_ = nullptr;
  std::shared_ptr<std::atomic<USHORT>> volume_ = std::make_shared<std::atomic<USHORT>>(100);
  long rate_ = 0;
  ULONG lastStream_ = 0;
};

}  // namespace

HRESULT CreateSpVoice(REFIID iid, void** object) {
  SpeechEngine* engine = nullptr;
  HRESULT started = SpeechEngine::Acquire(&engine);
  if (FAILED(started)) return started;
  if (engine->catalog().DefaultVoice() == nullptr) return SPERR_NOT_FOUND;
  const char* wav_folder = std::getenv("SAPI_WAV_DIR");
  const char* phoneme_log = std::getenv("SAPI_PHONEME_LOG");
  // Both variables are read again for each voice created; an unset one is passed as an empty
  // string, since a null pointer cannot be made into a text.
  engine->ChooseOutput(wav_folder != nullptr ? wav_folder : "",
                       phoneme_log != nullptr ? phoneme_log : "");
  return HandOut(new SpVoice(engine), iid, object);
}

}  // namespace sapi

extern "C" BOOL SpWaitUntilIdle(DWORD milliseconds) {
  // No exception may leave a function called through C linkage; a failure here gives FALSE, the
  // same answer as a wait that ran out of time.
  try {
    return sapi::SpeechEngine::WaitUntilAllIdle(std::chrono::milliseconds(milliseconds)) ? TRUE
                                                                                         : FALSE;
  } catch (...) {
    return FALSE;
  }
}

extern "C" void SpPurgeAll() {
  try {
    sapi::SpeechEngine::PurgeAll();
  } catch (...) {
  }
}

extern "C" unsigned SpWavFailures() {
  return sapi::WavFailures();
}
