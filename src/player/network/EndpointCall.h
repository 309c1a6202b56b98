/*
 * Turns a typed request into JSON and the HTTP answer back into a typed record. Call joins both
 * directions: Send salts and writes the request for Post, and Reader builds the handler that
 * checks, parses and delivers the answer.
 */
#pragma once

// The typed half of NetworkController's mechanism. Only its own source files include this.

#include "platform/json/Json.h"
#include "platform/net/HttpMessages.h"
#include "player/integrity/HashStringHelper.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/Endpoints.h"
#include "player/network/wire/Envelope.h"

namespace tandix {

// The type_identity_t keeps the request out of type deduction, so the endpoint alone fixes the
// types and callers may pass a braced list.
template <class Request, class Response>
void NetworkController::Call(const Endpoint<Request, Response>& endpoint, std::type_identity_t<Request> request,
                             Completion<Response> onComplete) {
    Send(endpoint, std::move(request), Reader(endpoint.options, std::move(onComplete)));
}

// A request that already has a salt keeps it.
template <class Request, class Response, class Record>
void NetworkController::Send(const Endpoint<Request, Response>& endpoint, Record request, AnswerHandler onAnswer) {
    std::string salt;
    // Records not derived from BaseRequestDTO have no salt field; theirs stays empty whatever the
    // endpoint's options say.
    if constexpr (std::is_base_of_v<BaseRequestDTO, Record>) {
        if (endpoint.options.salted && request.salt.empty()) request.salt = HashStringHelper::GetSalt();
        salt = request.salt;
    }
    // Written only after the salt is set, so that the body carries the same salt that goes into
    // its signature.
    Post(endpoint.path, endpoint.options, json::Write(request), salt, std::move(onAnswer));
}

template <class Response>
NetworkController::AnswerHandler NetworkController::Reader(const EndpointOptions& options,
                                                           Completion<Response> onComplete) {
    // Copies just the flag, so the handler does not depend on the options living until the answer
    // comes.
    return {this, [this, verified = options.verified, onComplete](const HttpResponse& response) {
                std::optional<Response> answer;
                if (CheckResponseValid(response)) answer = json::Read<Response>(response.body);
                // A mismatch changes only the return code and leaves the parsed fields filled, so
                // completions must look at the code first.
                if (answer && verified && !IsSignatureValid(response, answer->salt)) {
                    answer->serverReturnCode = ReturnCodes::InvalidHash;
                }
                onComplete(answer.value_or(Response{}));
            }};
}

}  // namespace tandix
