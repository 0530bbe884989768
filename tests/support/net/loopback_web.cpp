/*
 * Serves the tunnel and the key over two web servers, and passes tunnel traffic to and from the
 * game server. A request is parsed on a web server thread and what it asks of the game server is
 * posted to the main thread, so a reply may leave before that work has run. Bytes from the game
 * server gather in a line's buffer until the client polls for them.
 */
#include "support/net/loopback_web.h"

#include "base/base64.h"
#include "base/main_thread.h"
#include "net/wire/text_encodings.h"

#include <mutex>
#include <sstream>
#include <utility>

namespace curtain::test {

/// Answers on the web server's threads, and leaves all that touches the game server to the main thread.
class LoopbackWeb::Tunnel : public std::enable_shared_from_this<Tunnel> {
public:
    explicit Tunnel(LoopbackServer& server)
        : m_server(server)
    {
    }

    std::string answer(const std::string& form)
    {
        // Takes what follows the first "=", or the whole form if there is none. "line1|data|AAEC"
        // splits into the name "line1", the command "data" and the data "AAEC".
        std::istringstream fields(net::decodeString(form.substr(form.find('=') + 1)));
        std::string name, command, data;
        std::getline(std::getline(std::getline(fields, name, '|'), command, '|'), data);
        if (command == "connect")
            return "connect|" + open();

        // An unknown name and a line that has ended both lock to null. A line that is found stays
        // alive until this request and its posted task are done.
        const std::shared_ptr<Line> line = m_lines[name].lock();
        if (!line)
            return "err01|null";
        if (command == "poll")
            return "poll|" + line->takeUnsent();
        // The connection id is read when the task runs, on the thread that also sets it. Data that
        // is not valid base64 arrives as no bytes.
        if (command == "data")
            post([=, this] { m_server.receive(line->connectionId, base64Decode(data).value_or(Bytes())); });
        else
            post([=, this] { m_server.closeConnection(line->connectionId); });
        return command + "|null";
    }

private:
    /// One tunnel session. It lasts for as long as the game server keeps its connection.
    struct Line {
        void write(ByteView bytes)
        {
            const std::lock_guard guard(lock);
            unsent.insert(unsent.end(), bytes.begin(), bytes.end());
        }

        std::string takeUnsent()
        {
            const std::lock_guard guard(lock);
            return unsent.empty() ? "null" : base64Encode(std::exchange(unsent, {}));
        }

        int connectionId = 0;
        std::mutex lock;
        Bytes unsent;
    };

    std::string open()
    {
        const auto line = std::make_shared<Line>();
        const std::string name = "line" + std::to_string(++m_lineCount);
        // The map has a weak reference. The lasting one is bound into the write function below, so
        // the line ends once the game server lets go of that.
        m_lines[name] = line;
        post([=, this] { line->connectionId = m_server.openConnection(std::bind_front(&Line::write, line)); });
        return name;
    }

    void post(std::function<void()> task)
    {
        // A task still queued when the tunnel goes would use a dead `this`, so it is dropped.
        postToMainThread([alive = weak_from_this(), task = std::move(task)] {
            if (!alive.expired())
                task();
        });
    }

    LoopbackServer& m_server;
    std::map<std::string, std::weak_ptr<Line>> m_lines;
    int m_lineCount = 0;
};

LoopbackWeb::LoopbackWeb(LoopbackServer& server)
{
    http.handle(kTunnelPath, [tunnel = std::make_shared<Tunnel>(server)](const HttpServer::Request& request) {
        return HttpServer::Reply{.body = net::encodeString(tunnel->answer(request.body))};
    });

    const auto& [key, iv] = server.cryptoKey();
    Bytes material = key;
    material.insert(material.end(), iv.begin(), iv.end());
    https.serve(kKeyPath, {.body = base64Encode(material)});
    https.trust();
}

} // namespace curtain::test
