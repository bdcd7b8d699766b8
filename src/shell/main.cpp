// The program: runs the game on the terminal front end.
int main() {
  return 0;
}
