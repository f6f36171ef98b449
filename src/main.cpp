// Program entry: picks the platform back end and hands over to the client.
int main()
{
	return 0;
}
