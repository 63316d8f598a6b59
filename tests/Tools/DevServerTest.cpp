// The content server's core in-process, and the devserver program as scripts/play runs it.
#include "devserver/ContentServer.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
using Devserver::ContentServer;
using nlohmann::json;

// The process id keeps runs side by side apart, and the folder is emptied first in case an id
// comes round again.
std::filesystem::path TempDir(const std::string& name)
{
    auto dir = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Starts a real server on the loopback address and talks to it over HTTP, with content, documents
// and an outside file in a fresh folder.
class ContentServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = TempDir("vorn_devserver");
        std::filesystem::create_directories(dir / "content" / "level");
        std::ofstream(dir / "content" / "level" / "a.json") << R"({"Datas":[]})";
        // Lies beside the served folder, one step up, as the target for the paths that try to
        // climb out.
        std::ofstream(dir / "secret.txt") << "outside";
        // Collection, then document, then fields. It must lie outside the content folder, or the
        // server refuses to start.
        std::ofstream(dir / "documents.json")
            << R"({"game_config":{"main_level_config":{"update_at":"20250101T000000"}}})";
        server =
            std::make_unique<ContentServer>(ContentServer::Options{dir / "content", dir / "documents.json"});
        ASSERT_TRUE(server->Start());
        // Made only after Start, since the options name no port and it has to be asked of the
        // running server.
        client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
    }
    void TearDown() override
    {
        // Client first, then the server, and the folder last, because the server works with files
        // in it.
        client.reset();
        server.reset();
        std::filesystem::remove_all(dir);
    }

    // Gives -1 when no answer came at all, so a broken connection cannot pass for an HTTP status.
    int Status(const std::string& path)
    {
        auto res = client->Get(path.c_str());
        return res ? res->status : -1;
    }

    // What a test needs to act as one player: the uid for the document path and the header that
    // proves it.
    struct Player
    {
        std::string uid;
        httplib::Headers authorization;
    };
    // A device signed in to the backend and then to the cloud, as the game does.
    Player SignIn(const std::string& secret)
    {
        auto tokens = client->Post("/auth/api/v1/tokens/provider/secret", {{"X-APP-ID", "app"}},
                                   json{{"secret", secret}}.dump(), "application/json");
        EXPECT_TRUE(tokens && tokens->status == 200);
        json data = json::parse(tokens->body)["data"];
        auto session = client->Post("/cloud/api/v1/accounts:signInWithCustomToken",
                                    json{{"token", data["firebaseToken"]}}.dump(), "application/json");
        EXPECT_TRUE(session && session->status == 200);
        // The document routes want this id token, not the custom token it was exchanged for, so it
        // is the one wrapped as a bearer token.
        const std::string idToken = json::parse(session->body)["idToken"];
        return {data["uid"], {{"Authorization", "Bearer " + idToken}}};
    }

    std::filesystem::path dir;
    std::unique_ptr<ContentServer> server;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(ContentServerTest, ServesOnlyTheContentFolderOnBothHosts)
{
    EXPECT_EQ(Status("/level/a.json"), 200);
    EXPECT_EQ(Status("/fallback/level/a.json"), 200);
    // Parent steps, plain and percent-encoded, a folder with and without its slash, a doubled
    // slash and a missing file all get the same 404.
    for (const char* path : {"/../secret.txt", "/level/%2E%2E/%2E%2E/secret.txt", "/level/", "/level",
                             "/level//a.json", "/fallback/../secret.txt", "/nothing.json"})
        EXPECT_EQ(Status(path), 404) << path;
    // Requests are counted by the path as it was asked for, so neither the one under /fallback nor
    // the doubled slash adds to this.
    EXPECT_EQ(server->CountRequests("/level/a.json"), 1u);
}

TEST_F(ContentServerTest, FaultsComeFromTheControlEndpointAndRunOut)
{
    // With times 2 the next two requests fail and the third gets the file again.
    auto added = client->Post("/control/faults", R"({"path":"/level/a.json","status":500,"times":2})",
                              "application/json");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->status, 200);
    EXPECT_EQ(client->Post("/control/faults", R"({"path":"no-slash"})", "application/json")->status, 400);
    // The status is a string here, which is refused rather than converted.
    EXPECT_EQ(client->Post("/control/faults", R"({"path":"/x","status":"500"})", "application/json")->status,
              400);
    EXPECT_EQ(Status("/level/a.json"), 500);
    EXPECT_EQ(Status("/level/a.json"), 500);
    EXPECT_EQ(Status("/level/a.json"), 200);

    // A fault may also replace only the body, with no status or count named.
    client->Post("/control/faults", R"({"path":"/level/a.json","body":"wrong"})", "application/json");
    EXPECT_EQ(client->Get("/level/a.json")->body, "wrong");
    client->Post("/control/faults/clear", "", "application/json");
    EXPECT_EQ(client->Get("/level/a.json")->body, R"({"Datas":[]})");

    auto requests = json::parse(client->Get("/control/requests")->body);
    // The log holds everything asked so far: five posts to the control paths, the two refused ones
    // included, five reads of the file, and this request itself.
    EXPECT_EQ(requests.size(), 11u);
    EXPECT_EQ(requests[0], (json{{"method", "POST"}, {"path", "/control/faults"}}));
}

TEST_F(ContentServerTest, ADelayedAnswerEndsWhenTheServerStops)
{
    Devserver::Fault slow;
    slow.path = "/level/a.json";
    // A minute, far beyond the five seconds allowed below, so only a delay that is cut short can
    // pass.
    slow.delayMs = 60000;
    server->AddFault(slow);
    std::thread waiting([&] { Status("/level/a.json"); });
    // Waits until the request has reached the server; stopping earlier would end the test without
    // any delay to interrupt.
    while (server->CountRequests("/level/a.json") == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    auto started = std::chrono::steady_clock::now();
    server->Stop();
    // The thread uses the client, so it must be joined before TearDown destroys it.
    waiting.join();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

TEST_F(ContentServerTest, DocumentsAreSeededFromTheFileAndWrittenBack)
{
    auto doc = client->Get("/documents/game_config/main_level_config");
    ASSERT_TRUE(doc);
    // The file keeps the bare fields, while the answer wraps them in "fields".
    EXPECT_EQ(json::parse(doc->body), (json{{"fields", {{"update_at", "20250101T000000"}}}}));
    EXPECT_EQ(Status("/documents/game_config/none"), 404);

    const Player player = SignIn("device-a");
    const std::string own = "/documents/users/" + player.uid;
    // Merge is accepted for a player who was not in the seed file, whereas update below gets 404
    // for a missing document. A mode the server does not know gets 400.
    auto merged = client->Post(own, player.authorization, R"({"mode":"merge","fields":{"Coin":3}})",
                               "application/json");
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->status, 200);
    EXPECT_EQ(client
                  ->Post("/documents/game_config/none", R"({"mode":"update","fields":{"Coin":3}})",
                         "application/json")
                  ->status,
              404);
    EXPECT_EQ(client->Post(own, player.authorization, R"({"mode":"replace","fields":{}})", "application/json")
                  ->status,
              400);

    // Read while the server is still running, so a change must be in the file by the time its
    // request is answered, not only at shutdown.
    std::ifstream in(dir / "documents.json");
    json saved = json::parse(in);
    EXPECT_EQ(saved["users"][player.uid], (json{{"Coin", 3}}));
    EXPECT_EQ(saved["game_config"]["main_level_config"]["update_at"], "20250101T000000");
}

TEST_F(ContentServerTest, ThePlayersAreNeverListedOrAddedTo)
{
    // Set directly on the server, so there is a player whom a listing could give away.
    server->SetDocument("users", "u1", {{"Coin", 3}});
    EXPECT_EQ(Status("/documents/users"), 403);
    // Posting fields to a collection is otherwise a valid request, but not for the users.
    auto added = client->Post("/documents/users", R"({"fields":{"Coin":1}})", "application/json");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->status, 403);
}

TEST_F(ContentServerTest, APlayersDocumentNeedsTheirOwnIdToken)
{
    const Player player = SignIn("device-a");
    const Player other = SignIn("device-b");
    server->SetDocument("users", player.uid, {{"Coin", 3}});
    struct Case
    {
        const char* name;
        httplib::Headers headers;
        int status;
    };
    // 401 means the token names no player, 403 that it names a different one. The substr(7) cuts
    // off "Bearer ", leaving a valid token without its scheme, which must not be enough.
    const Case cases[] = {
        {"no token", {}, 401},
        {"a made-up token", {{"Authorization", "Bearer made-up"}}, 401},
        {"not a bearer token", {{"Authorization", player.authorization.begin()->second.substr(7)}}, 401},
        {"another player's token", other.authorization, 403},
        {"the player's own token", player.authorization, 200},
    };
    const std::string path = "/documents/users/" + player.uid;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto read = client->Get(path, c.headers);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->status, c.status);
        auto write =
            client->Post(path, c.headers, R"({"mode":"merge","fields":{"Gem":1}})", "application/json");
        ASSERT_TRUE(write);
        EXPECT_EQ(write->status, c.status);
    }
    // The owner's merge added Gem and kept the Coin set at the start.
    EXPECT_EQ(server->Document("users", player.uid), (json{{"Coin", 3}, {"Gem", 1}}));
}

TEST_F(ContentServerTest, HostileBodiesAreRefusedBeforeAnythingIsBuilt)
{
    const Player player = SignIn("device-a");
    // 20000 levels in only 40000 bytes: small enough to get past the size limits, so the depth has
    // to be what refuses it, with 400.
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    const std::string deepFields = R"({"mode":"set","fields":{"a":)" + deep + "}}";
    // Flat but larger than 1024 * 1024 bytes, so this one is refused for its size, with 413.
    const std::string hugeFields =
        R"({"mode":"set","fields":{"a":")" + std::string(1100 * 1024, 'x') + R"("}})";
    struct Case
    {
        const char* path;
        std::string body;
        int status;
    };
    // The deep value is tried on each route that takes a JSON body here. The last row shows that
    // ordinary nesting is still accepted.
    const Case cases[] = {
        {"/documents/game_config/doc", deepFields, 400},
        {"/documents/game_config/doc", hugeFields, 413},
        {"/documents/game_config", R"({"fields":{"a":)" + deep + "}}", 400},
        {"/control/faults", R"({"path":"/x","body":)" + deep + "}", 400},
        {"/auth/api/v1/tokens/provider/secret", R"({"secret":)" + deep + "}", 400},
        {"/documents/game_config/doc", R"({"mode":"set","fields":{"a":[[1]]}})", 200},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.path) + " " + c.body.substr(0, 30));
        httplib::Headers headers = player.authorization;
        // Without the app id the sign-in route would answer 400 for that reason, and its row would
        // prove nothing about depth.
        headers.emplace("X-APP-ID", "app");
        auto answer = client->Post(c.path, headers, c.body, "application/json");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.status);
    }
    // The inner braces build [[1]], the nested array just as it was sent.
    EXPECT_EQ(server->Document("game_config", "doc"), (json{{"a", {{1}}}}));
}

TEST(ContentServerStateTest, ADocumentsFileInsideTheServedFolderIsRefused)
{
    auto dir = TempDir("vorn_devserver_state");
    std::filesystem::create_directories(dir / "content" / "state");
    // The second path goes through "state" and back up, so it still ends inside the content
    // folder; the check has to look at where a path leads, not at how it is written.
    for (const auto& inside :
         {dir / "content" / "documents.json", dir / "content" / "state" / ".." / "d.json",
          dir / "content" / "state" / "d.json"})
    {
        ContentServer server({dir / "content", inside});
        std::string error;
        EXPECT_FALSE(server.Start(&error)) << inside;
        // The message is checked too, so a start that failed for some other reason does not count
        // as this refusal.
        EXPECT_NE(error.find("outside the served folder"), std::string::npos) << error;
    }
    // This documents file does not exist yet, and that must not stop the server from starting.
    ContentServer outside({dir / "content", dir / "documents.json"});
    EXPECT_TRUE(outside.Start());
    std::filesystem::remove_all(dir);
}

TEST(DevserverProgramTest, PrintsItsPortAndStopsOnSignal)
{
    auto dir = TempDir("vorn_devserver_program");
    // The program is looked for next to the running test binary, so both must be built into one
    // folder. The link under /proc makes this test depend on Linux.
    auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "devserver";
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    // The child turns its standard output into the pipe and becomes the devserver. If that fails
    // it leaves with 127 and prints nothing, so the checks on the line below fail.
    pid_t pid = ::fork();
    if (pid == 0)
    {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::execl(exe.c_str(), "devserver", "--content", dir.c_str(), "--port-file", (dir / "port").c_str(),
                nullptr);
        ::_exit(127);
    }
    ::close(out[1]);
    // The parent has closed its own write end by now. If the child dies without printing, read
    // therefore returns 0 and the loop ends instead of waiting forever.
    std::string line;
    char c = 0;
    while (::read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    ::close(out[0]);
    EXPECT_EQ(line.rfind("devserver listening on http://127.0.0.1:", 0), 0u) << line;
    // Opened only once the line has arrived, so the program must write the port file before it
    // prints.
    std::ifstream portFile(dir / "port");
    int port = 0;
    portFile >> port;
    // The colon and slash keep a port from matching part of a longer number. If the file could not
    // be read, port is 0 and the search finds nothing.
    EXPECT_NE(line.find(":" + std::to_string(port) + "/"), std::string::npos);

    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // False if the signal itself ended the process, so the program has to handle SIGTERM and leave
    // by a normal exit with code 0.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::filesystem::remove_all(dir);
}
} // namespace
