/*
 * Drives one libcurl transfer at a time to its end on the calling thread. Each call to perform
 * builds a Transfer, which owns the easy handle, the header list and the body so far, while the
 * multi handle outlives it and holds the connections kept for reuse. A polling loop steps the
 * transfer until it completes, fails, falls silent for too long or is cancelled. Only then are the
 * status and the resume offset judged, and what arrived is returned beside the error.
 */
#include "Engine/Services/HttpTransport.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>
#include <optional>

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 50;
constexpr int kStatusWholeContent = 200;

/// One request as libcurl sees it, and what has come back so far.
class Transfer {
public:
    Transfer(const HttpRequest& request, const HttpTimeouts& timeouts)
        : _request(request), _timeouts(timeouts)
    {
        setUpConnection();
        setUpMessage();
        set(CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PREREQFUNCTION, &Transfer::onConnected);
        set(CURLOPT_PREREQDATA, this);
    }

    /// Gives the reason for a failure, or an empty text.
    std::string run(CURLM* multi, const std::stop_token& stop)
    {
        // Another thread may call curl_multi_wakeup, so a stop request ends the poll below at once
        // instead of after up to 50 ms.
        const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
        curl_multi_add_handle(multi, _easy.get());
        std::optional<std::string> error;
        // No value means carry on. An empty text is a value too: it ends the loop and reports
        // success.
        while (!(error = stop.stop_requested() ? "the request was cancelled" : step(multi)))
            curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
        curl_multi_remove_handle(multi, _easy.get());
        return *error;
    }

    int status() const { return static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE)); }
    std::string takeBody() { return std::move(_body); }

private:
    // curl_easy_setopt is variadic and converts nothing, so T must be exactly the type the option
    // reads; hence the L suffixes and casts at the calls.
    template <class T>
    void set(CURLoption option, T value)
    {
        curl_easy_setopt(_easy.get(), option, value);
    }

    template <class T>
    T info(CURLINFO item) const
    {
        T value = 0;
        curl_easy_getinfo(_easy.get(), item, &value);
        return value;
    }

    void setUpConnection()
    {
        set(CURLOPT_URL, _request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_timeouts.connect.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L); // Giving up does not wait for a name look-up that hangs.
        // A proxy named in the environment cannot reach a server on this machine.
        if (_request.url.starts_with("http://127.0.0.1:"))
            set(CURLOPT_PROXY, "");
    }

    void setUpMessage()
    {
        if (_request.method == HttpMethod::Post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            set(CURLOPT_POSTFIELDS, _request.body.data());
            // When a kept connection dies libcurl sends again, and the server might act twice.
            set(CURLOPT_FRESH_CONNECT, 1L);
            set(CURLOPT_FORBID_REUSE, 1L);
        }
        // An offset of 1000 gives "1000-", which means from byte 1000 to the end.
        if (_request.resumeFrom > 0)
            set(CURLOPT_RANGE, fmt::format("{}-", _request.resumeFrom).c_str());
        // Append returns the same head once the list has one, so without the release, reset would
        // free the list it is about to keep.
        for (const std::string& header : _request.headers)
            _headers.reset(curl_slist_append(_headers.release(), header.c_str()));
        set(CURLOPT_HTTPHEADER, _headers.get());
    }

    /// Nothing while the transfer goes on.
    std::optional<std::string> step(CURLM* multi)
    {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(multi, &count); code != CURLM_OK)
            return curl_multi_strerror(code);
        // The multi handle holds just this transfer, so a message can only be about it. Reading it
        // before the silence check keeps a finished transfer from being reported as stalled.
        if (const CURLMsg* end = curl_multi_info_read(multi, &count))
            return end->data.result == CURLE_OK ? "" : curl_easy_strerror(end->data.result);
        if (hasStalled())
            return "the server did not answer in time";
        return std::nullopt;
    }

    // libcurl's own limits cover a whole transfer or an average speed, not a silence.
    bool hasStalled()
    {
        // Until onConnected has run, only the connect timeout applies.
        if (!_lastActivity)
            return false;
        const curl_off_t traffic = info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) +
                                   info<long>(CURLINFO_HEADER_SIZE) + static_cast<curl_off_t>(_body.size());
        // With a read limit of 60 s, some bytes every 50 s keep a transfer going for hours, while
        // 61 s without a change end it.
        if (traffic != _traffic) {
            _traffic = traffic;
            _lastActivity = SteadyClock::now();
        }
        return SteadyClock::now() - *_lastActivity > _timeouts.read;
    }

    static int onConnected(void* transfer, char*, char*, int, int)
    {
        static_cast<Transfer*>(transfer)->_lastActivity = SteadyClock::now();
        return CURL_PREREQFUNC_OK;
    }

    static std::size_t onBody(char* bytes, std::size_t, std::size_t count, void* transfer)
    {
        static_cast<Transfer*>(transfer)->_body.append(bytes, count);
        return count;
    }

    // Not copied, and libcurl keeps a bare pointer to the body of a POST, so the request must
    // outlive the transfer.
    const HttpRequest& _request;
    const HttpTimeouts& _timeouts;
    std::string _body;
    curl_off_t _traffic = 0;
    std::optional<SteadyClock::time_point> _lastActivity;
    // Declared before the easy handle, so that it is freed after the handle that refers to it.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> _easy{curl_easy_init(), curl_easy_cleanup};
};

// A server that ignores ranges sends everything, and the caller already has the beginning.
void dropBytesBefore(std::uint64_t offset, HttpResponse& response)
{
    // For an offset of 1000, a whole body of 1500 bytes leaves 500, one of 1000 leaves none and
    // still succeeds, and one of 400 is an error. An earlier error is kept.
    if (response.succeeded() && response.body.size() < offset)
        response.error = "the content ends before the offset to resume from";
    response.body.erase(0, offset);
}

} // namespace

HttpTransport::HttpTransport()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

HttpTransport::~HttpTransport()
{
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

HttpResponse HttpTransport::perform(const HttpRequest& request, const HttpTimeouts& timeouts,
                                    std::stop_token stop)
{
    Transfer transfer(request, timeouts);
    HttpResponse response;
    response.tag = request.tag;
    response.error = transfer.run(_multi, stop);
    response.status = transfer.status();
    response.body = transfer.takeBody();
    // To libcurl a 404 is a completed transfer, so it becomes an error here; a transport error
    // keeps its own text.
    if (response.succeeded() && !response.carriesContent())
        response.error = fmt::format("the server answered with status {}", response.status);
    // A 206 body already starts at the offset and must not be cut again.
    if (response.status == kStatusWholeContent)
        dropBytesBefore(request.resumeFrom, response);
    return response;
}

} // namespace engine
