/*
 * Creates the resume record on its own object, registers it with the command layer and the board,
 * and withdraws both registrations when that object is destroyed.
 */
#include "app/ContinueModeScene.h"

#include "commands/CommandLinks.h"
#include "persistence/ContinueModeGame.h"
#include "runtime/GameObject.h"
#include "view/board/BoardLinks.h"

ContinueModeScene::ContinueModeScene(StageManager& stage, SolitaireStageViewHelperClass& board)
    : boardLink(board), stageLink(stage) {}

ContinueModeGame* ContinueModeScene::Build(StageManager& stage, SolitaireStageViewHelperClass& board,
                                           std::function<void()> reviewCheck,
                                           std::function<void()> gameStarted) {
    rt::GameObject* object = rt::GameObject::Create(OBJECT_NAME);
    auto* scene = object->AddComponent<ContinueModeScene>(stage, board);
    // The callbacks go in before the record is built, so it finds them in place from its first
    // moment.
    scene->stageLink.reviewCheck = std::move(reviewCheck);
    scene->stageLink.gameStarted = std::move(gameStarted);
    scene->record = object->AddComponent<ContinueModeGame>(scene->boardLink, scene->stageLink);
    CommandLinks::SetContinueModeGame(scene->record);
    BoardLinks::SetMatchRecord(scene->record);
    return scene->record;
}

void ContinueModeScene::OnDestroy() {
    if (record == nullptr)
        return;
    // Another record may have been registered by now, so a link is cleared only while it still
    // points at this one.
    if (&CommandLinks::ContinueModeGame() == record)
        CommandLinks::SetContinueModeGame(nullptr);
    if (&BoardLinks::MatchRecord() == record)
        BoardLinks::SetMatchRecord(nullptr);
    record = nullptr;
}
