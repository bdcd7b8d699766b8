// The steps of one tick of the world, shared by the files that make up RunCharacters.
#pragma once

namespace kob::story {

void DayClock();         // the day moves on five minutes, with evening, night and morning
void GameClock();        // the hours and minutes of the watch, on a 24-hour dial
void NightSight();       // the carrot's gift of seeing in the dark, and its end
void TwelveHourClock();  // the watch shows twelve hours
void Grog();             // the gorilla's walk from room 28 to room 48
void Guard();            // the security guard's patrol from room 32 to room 48

void QuarterToThree();
void Room13Doorman();
void Boxer();
void Illness();
void AlanBackInRoom40();
void Room47Ice();
void MavisFollowing();
void TailorAndBody();
void BodyTimer();
void Postman();
void Room34Noise();

}  // namespace kob::story
