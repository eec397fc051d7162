#pragma once

#include "online/requests/request_handler.h"

// The requests of `ProfileManager`.
namespace redoubt {

/// Registers the player, and stores the short id that the server answers with.
class SetUserRequestHandler : public RequestHandler {
public:
    SetUserRequestHandler() : RequestHandler(RequestID::SetUser, RequestFunctionNames::SET_USER) {}

private:
    bool VerifyResponse(const JsonDict& response) override;
    void OnSuccess() override;
};

/// Stores the server's view of the profile. It also succeeds when the server has none.
class GetProfileRequestHandler : public RequestHandler {
public:
    GetProfileRequestHandler() : RequestHandler(RequestID::GetProfile, RequestFunctionNames::GET_PROFILE) {}

private:
    bool VerifyResponse(const JsonDict& response) override;
    void OnSuccess() override;
};

class ChangeProfileRequestHandler : public RequestHandler {
public:
    ChangeProfileRequestHandler() : RequestHandler(RequestID::ChangeProfile, RequestFunctionNames::CHANGE_PROFILE) {}

private:
    void OnSuccess() override;
    void OnFail(const std::string& error) override;
};

class SetStarCountRequestHandler : public RequestHandler {
public:
    SetStarCountRequestHandler() : RequestHandler(RequestID::SetStarCount, RequestFunctionNames::SET_STAR_COUNT) {}

private:
    JsonDict GetParameters() const override;
    bool VerifyResponse(const JsonDict&) override { return true; }
};

}  // namespace redoubt
