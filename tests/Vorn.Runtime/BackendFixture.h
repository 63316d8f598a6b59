/*
 * Gives each test a private directory and a running local server, points the SDK's API host at it,
 * and lets the test script faults and count requests by path. SetUp prepares the base fixture
 * first, and TearDown goes the other way round. Faults added with times -1 stay until they are
 * cleared.
 */
#pragma once

#include "Vorn.Runtime/ServiceFixture.h"
#include "devserver/ContentServer.h"

#include <atomic>
#include <filesystem>
#include <memory>

namespace VornTest
{
// ServiceFixture with the local server playing the backend at ServerConst::API_HOST; its clock
// is the pinned wall clock.
class BackendFixture : public ServiceFixture
{
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        // Process id and test name keep tests that run in parallel out of each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("vorn_backend_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "content");
        StartServer();
    }

    void TearDown() override
    {
        server.reset();
        std::error_code ec;
        // The error_code form does not throw, so a failed removal cannot skip the base TearDown.
        std::filesystem::remove_all(dir, ec);
        ServiceFixture::TearDown();
    }

    // A new server on the same state (a restart keeps the users).
    void StartServer()
    {
        // The old server goes first, because the new one uses the same documents.json.
        server.reset();
        Devserver::ContentServer::Options options{dir / "content", dir / "documents.json"};
        options.now = [] { return Vorn::WallClock::NowSeconds(); };
        server = std::make_unique<Devserver::ContentServer>(options);
        ASSERT_TRUE(server->Start());
        // Read after Start and set on every restart, since the address belongs to the running
        // server.
        Vorn::ServerConst::SetApiHost(server->RootUrl());
    }

    void Fault(const std::string& path, int status, int times = -1, int delayMs = 0)
    {
        Devserver::Fault fault;
        fault.path = "/" + path;
        fault.status = status;
        fault.times = times;
        fault.delayMs = delayMs;
        server->AddFault(fault);
    }

    void FaultBody(const std::string& path, std::string body, int truncate = -1, int times = -1)
    {
        Devserver::Fault fault;
        fault.path = "/" + path;
        fault.body = std::move(body);
        fault.truncateBytes = truncate;
        fault.times = times;
        server->AddFault(fault);
    }

    size_t Requests(const std::string& path) const { return server->CountRequests("/" + path); }

    std::filesystem::path dir;
    std::unique_ptr<Devserver::ContentServer> server;
};
} // namespace VornTest
